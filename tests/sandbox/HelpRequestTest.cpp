/*
 * Tests how a player asks a friend for an object missing from a collection, and how the answer
 * turns into an award. The fixture makes ada and ben friends, leaves cy a stranger, and starts a
 * collection for ada. A request then passes from the asker's call to the friend's received list,
 * is accepted or declined there, and comes back through the asker's claim and sent list. The tests
 * share no state, as each gets a fresh sandbox.
 */
#include <gtest/gtest.h>

#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/friends/PlxClaimSocialRequestsSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/social/PlxSocialRequestStatus.h"
#include "sandbox/ScriptedPlayer.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

using Help = PlxManageSocialRequestSvc;
using Lists = PlxGetSocialRequestsSvc;

// Adds the folder that has to supply the Shell Collection quest and the Shell item looked up by
// the fixture. Its path is relative, so it depends on the working directory.
Settings HelpWorld() {
  Settings settings = SmallWorld();
  settings.worldFolders.push_back("tests/sandbox/help");
  return settings;
}

struct HelpRequestTest : testing::Test {
  HelpRequestTest() {
    ada.SignIn("Ada", kTestPassword);
    ben.SignIn("ben", kTestPassword);
    cy.SignIn("cy", kTestPassword);
    // Friendship takes both calls: ada's request and then ben's acceptance. Nothing is sent to cy,
    // which the refusal for a stranger relies on.
    ada.Call<PlxManageFriendRequestSvc>(ben.Id(), PlxManageFriendRequestSvc::SEND_REQUEST, String(), PlxOID(),
                                        String());
    ben.Call<PlxManageFriendRequestSvc>(ada.Id(), PlxManageFriendRequestSvc::ACCEPT_REQUEST, String(), PlxOID(),
                                        String());
    collection =
        ada.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, ada.Pet(), false, int16_t{0})->playerQuest->oid;
    ada.Call<PlxAcceptQuestSvc>(collection, quest, PlxOID(), false);
    ada.Call<PlxStartQuestSvc>(collection, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
  }

  // The first id is empty because the request does not exist yet. Answering or removing one does
  // the reverse, passing the request's oid first and leaving the other ids empty.
  Ref<PlxPlayerSocialRequest> Ask(ScriptedPlayer& asker, PlxOID whom, PlxOID instance, PlxOID object) {
    return asker.Call<Help>(PlxOID(), whom, Help::SEND_REQUEST, object, instance, quest)->socialRequest;
  }

  // Gives the refusal's code, or nullopt when the action went through. As an optional it is true
  // for whatever code came, so EXPECT_TRUE on it asks for a refusal without fixing which. Other
  // exceptions pass through and fail the test.
  std::optional<int> RefusalOf(const std::function<void()>& action) {
    try {
      action();
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  Sandbox sandbox{HelpWorld()};
  ScriptedPlayer ada{sandbox}, ben{sandbox}, cy{sandbox};
  // These lookups run as the members are initialised, so they must stay below the sandbox. The
  // constructor body then uses quest to fill collection.
  PlxOID quest = IdOf(sandbox, "quests", "Shell Collection");
  PlxOID shell = IdOf(sandbox, "items", "Shell");
  PlxOID collection;
};

// Only a friend is asked, only about a collection of the asker's own and one of its goals.
TEST_F(HelpRequestTest, AFriendIsAskedAboutTheAskersOwnCollectionOnly) {
  EXPECT_EQ(RefusalOf([&] { Ask(ada, cy.Id(), collection, shell); }), PlxUserAC::INVALID_FRIEND);
  // Ben is a friend of ada's, so friendship is not the obstacle here; the instance he names
  // belongs to her.
  EXPECT_EQ(RefusalOf([&] { Ask(ben, ada.Id(), collection, shell); }), PlxUserAC::PLAYER_QUEST_INVALID);
  // The quest's own id stands where a goal's item belongs.
  EXPECT_TRUE(RefusalOf([&] { Ask(ada, ben.Id(), collection, IdOf(sandbox, "quests", "Shell Collection")); }));
  // Checked before the valid request below, so that a refused one that was stored anyway would
  // show.
  EXPECT_TRUE(ben.Call<Lists>(Lists::RECEIVED_REQUEST, PlxOID())->socialRequests.IsEmpty());

  const auto asked = Ask(ada, ben.Id(), collection, shell);
  const auto received = ben.Call<Lists>(Lists::RECEIVED_REQUEST, PlxOID())->socialRequests;
  ASSERT_EQ(received.Count(), 1);
  EXPECT_EQ(received[0]->oid, asked->oid);
  EXPECT_EQ(received[0]->playerID, ada.Id());
  EXPECT_TRUE(cy.Call<Lists>(Lists::RECEIVED_REQUEST, PlxOID())->socialRequests.IsEmpty());
  // Nobody but the friend asked answers it.
  EXPECT_TRUE(
      RefusalOf([&] { cy.Call<Help>(asked->oid, PlxOID(), Help::ACCEPT_REQUEST, PlxOID(), PlxOID(), PlxOID()); }));
}

// Help given adds one of the collection's objects at its next claim, once; help refused adds nothing.
TEST_F(HelpRequestTest, GivenHelpIsClaimedOnceAndRefusedHelpGivesNothing) {
  // Two requests for the same shell to the same friend may be open together. Each has its own oid,
  // so one can be accepted and the other declined.
  const auto given = Ask(ada, ben.Id(), collection, shell);
  const auto refused = Ask(ada, ben.Id(), collection, shell);
  ben.Call<Help>(given->oid, PlxOID(), Help::ACCEPT_REQUEST, PlxOID(), PlxOID(), PlxOID());
  ben.Call<Help>(refused->oid, PlxOID(), Help::DECLINE_REQUEST, PlxOID(), PlxOID(), PlxOID());
  EXPECT_TRUE(ben.Call<Lists>(Lists::RECEIVED_REQUEST, PlxOID())->socialRequests.IsEmpty());
  // An answered request cannot be accepted again, which would otherwise be a way to more than one
  // shell.
  EXPECT_TRUE(
      RefusalOf([&] { ben.Call<Help>(given->oid, PlxOID(), Help::ACCEPT_REQUEST, PlxOID(), PlxOID(), PlxOID()); }));

  const auto claim = [&] {
    return ada.Call<PlxClaimSocialRequestsSvc>(collection, quest, List<PlxOID>(), true)->questAwardElements;
  };
  const auto first = claim();
  // Two requests were answered but one award comes, for the accepted one.
  ASSERT_EQ(first.Count(), 1);
  EXPECT_EQ(first[0]->oid, shell);
  EXPECT_TRUE(claim().IsEmpty());

  const auto answers = ada.Call<Lists>(Lists::SENT_REQUEST, PlxOID())->socialRequests;
  ASSERT_EQ(answers.Count(), 2);
  // The sent list keeps answered requests, even after the claim, and in the order they were asked:
  // given, then refused.
  EXPECT_EQ(answers[0]->status, static_cast<int>(PlxSocialRequestStatus::ACCEPTED));
  EXPECT_EQ(answers[1]->status, static_cast<int>(PlxSocialRequestStatus::REJECTED));
  // The asker clears an answered request from her list, which leaves the declined one.
  ada.Call<Help>(given->oid, PlxOID(), Help::REMOVE_REQUEST, PlxOID(), PlxOID(), PlxOID());
  EXPECT_EQ(ada.Call<Lists>(Lists::SENT_REQUEST, PlxOID())->socialRequests.Count(), 1);
}

}  // namespace
}  // namespace pelluna::sandbox
