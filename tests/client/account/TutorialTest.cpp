/*
 * Plays the client against a sandbox and asks the adoption tutorial which state it derives from
 * the player's data. The first test edits the session's own player record and counts the announced
 * changes. The second changes the sandbox between logins and derives the state afresh after each
 * one.
 */
#include "client/account/tutorial/AdoptionTutorial.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "tests/client/account/Playing.h"

namespace pelluna {
namespace {

class TutorialTest : public Playing {
 protected:
  int DerivedState(AdoptionTutorial& tutorial) {
    const Promise<int> state = tutorial.GetState();
    driver.WaitUntil([&] { return !state.IsPending(); }, "the state is known");
    return state.Value();
  }
};

TEST_F(TutorialTest, DerivesItsStateFromThePlayersDataAndActsOnEachChangeOnce) {
  Play(R"(start; sign in ada sunshine; see "Let's go!")");
  const auto tutorial = BaseController::GetSessionContext()->Object()->AddComponent<AdoptionTutorial>();
  const Ref<PlxPlayer> player = BaseController::GetSession()->Player();
  // The pet is taken away and kept, so that the same record can be put back: without it the state
  // is InitialState, with it HasAvatar.
  const auto pet = std::exchange(player->activePlayerAvatar, nullptr);
  EXPECT_EQ(DerivedState(*tutorial), AdoptionTutorial::InitialState);
  player->activePlayerAvatar = pet;
  EXPECT_EQ(DerivedState(*tutorial), AdoptionTutorial::HasAvatar);

  Play("arrive");
  // Her home has rooms, and she has neither of the items that mark the first request.
  EXPECT_EQ(DerivedState(*tutorial), AdoptionTutorial::HasARoom);

  int changes = 0;
  tutorial->OnStateChanged.Add(tutorial, [&] { ++changes; });
  // The same state is set twice and one change is expected, so the second call must go
  // unannounced.
  tutorial->SetCurrentState(AdoptionTutorial::HasFinishedArcade);
  tutorial->SetCurrentState(AdoptionTutorial::HasFinishedArcade);
  Play("see scene Town");
  EXPECT_EQ(changes, 1);
}

TEST_F(TutorialTest, AtHomeTheBedroomTheWorldNameAndTheTwoMarksTellWhereTheIntroStands) {
  Play("sandbox adds world tests/client/account/world");
  // Each call builds on what the earlier ones left in the sandbox, so the order of the checks
  // matters: the bottle gives WorldNameSet with the tee already there.
  const auto derived = [&](const char* steps) {
    Play(steps);
    Play("start as ada");
    return DerivedState(*BaseController::GetSessionContext()->Object()->AddComponent<AdoptionTutorial>());
  };
  using enum AdoptionTutorial::State;
  EXPECT_EQ(derived("start"), HasARoom);
  // Furnished and named, but with neither mark the first request is still to come.
  EXPECT_EQ(derived(R"(log out; sandbox places ada "Bunk Bed" at 31 19)"), HasARoom);
  EXPECT_EQ(derived(R"(log out; sandbox gives ada "Sleep Tee" 1)"), RequestCompleted);
  EXPECT_EQ(derived(R"(log out; sandbox gives ada "Water Bottle" 1)"), WorldNameSet);

  // The name is cleared in the client's record alone, and the tutorial added by the last login
  // falls back from WorldNameSet to RoomIsFurnished.
  BaseController::GetSession()->PlayerInfoTO()->worldName = "";
  EXPECT_EQ(DerivedState(*FindInScene<AdoptionTutorial>()), RoomIsFurnished);
}

}  // namespace
}  // namespace pelluna
