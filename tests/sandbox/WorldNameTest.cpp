// Players who share a world name are told apart by its number, which a friend search must give.

#include <gtest/gtest.h>

#include "core/system/TemporaryFolder.h"
#include "protocol/messages/commands/account/PlxUpdateNameSvc.h"
#include "protocol/messages/commands/friends/PlxFindPlayerByNicknameSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Accounts.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// Gives the ids of the players found, so a test can compare them with a whole list: an extra match
// fails it as surely as a missing one.
List<PlxOID> Search(ScriptedPlayer& player, const char* name, int number) {
  return player.Call<PlxFindPlayerByNicknameSvc>(name, 1, 10, number)->players.Select([](const auto& found) {
    return found->oid;
  });
}

TEST(WorldNameTest, ASharedNameGetsTheNextNumberAndTheSearchFindsByNameAndNumber) {
  Sandbox sandbox(SmallWorld());
  ScriptedPlayer ada(sandbox), ben(sandbox), cy(sandbox);
  ada.SignIn("ada", kTestPassword);
  ben.SignIn("ben", kTestPassword);
  cy.SignIn("cy", kTestPassword);
  EXPECT_EQ(Search(ada, "ben", 1), List<PlxOID>{ben.Id()});
  EXPECT_EQ(ada.Call<PlxGetOtherPlayerDetailsSvc>(ben.Id())->otherPlayerDetails->worldNameSequence, 1);

  // Ben holds number 1, so cy takes 2 and ada 3, in the order of these two calls. The three
  // spellings count as one name, both here and in the search.
  ASSERT_TRUE(cy.Call<PlxUpdateNameSvc>("BEN", "")->isUpdated);
  ASSERT_TRUE(ada.Call<PlxUpdateNameSvc>("Ben", "")->isUpdated);
  EXPECT_EQ(Search(ben, "Ben", 1), List<PlxOID>{ben.Id()});
  EXPECT_EQ(Search(ben, "Ben", 2), List<PlxOID>{cy.Id()});
  EXPECT_EQ(Search(ben, "ben", 3), List<PlxOID>{ada.Id()});
  // Numbers 1 to 3 are taken. Zero matches nobody rather than standing for any number.
  EXPECT_TRUE(Search(ben, "Ben", 0).IsEmpty());
  EXPECT_TRUE(Search(ben, "Ben", 4).IsEmpty());

  // A change of case keeps the number; a new name takes that name's next one, and the others keep theirs.
  ASSERT_TRUE(cy.Call<PlxUpdateNameSvc>("ben", "")->isUpdated);
  EXPECT_EQ(Search(ben, "Ben", 2), List<PlxOID>{cy.Id()});
  // The player ada left her first name when she became Ben number 3, so ben gets number 1 here.
  ASSERT_TRUE(ben.Call<PlxUpdateNameSvc>("Ada", "")->isUpdated);
  EXPECT_EQ(Search(cy, "Ada", 1), List<PlxOID>{ben.Id()});
  EXPECT_EQ(Search(cy, "Ben", 3), List<PlxOID>{ada.Id()});
}

TEST(WorldNameTest, AStateSavedBeforeNumbersGivesEachPlayerOne) {
  const TemporaryFolder folder;
  {
    // This sandbox ends with its block, so the next one, on the same folder, knows the players
    // only from what was saved.
    Sandbox sandbox(SmallWorld(folder.Path()));
    sandbox.Transact([&] {
      // Zero stands for a player without a number, as numbers start at 1.
      for (const PlxOID player : AllPlayers(sandbox)) AccountOf(sandbox, player).worldNameSequence = 0;
    });
  }
  Sandbox sandbox(SmallWorld(folder.Path()));
  ScriptedPlayer ada(sandbox), ben(sandbox);
  ada.SignIn("ada", kTestPassword);
  ben.SignIn("ben", kTestPassword);
  // The two names differ, so each player is number 1 of their own.
  EXPECT_EQ(ben.Call<PlxGetOtherPlayerDetailsSvc>(ada.Id())->otherPlayerDetails->worldNameSequence, 1);
  EXPECT_EQ(Search(ada, "Ben", 1), List<PlxOID>{ben.Id()});
}

}  // namespace
}  // namespace pelluna::sandbox
