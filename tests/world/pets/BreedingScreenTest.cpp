#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/social/parties/QueueDetailsController.h"

namespace pelluna {
namespace {

using State = BreedingState;
using Input = BreedingInput;

// A screen that is never shown: only its state machine runs.
struct BreedingScreenTest : testing::Test {
  BreedingScreenTest() {
    object->SetActive(false);
    screen = object->AddComponent<BreedingUiController>();
    screen->parent1 = New<PlxPlayerAvatar>();
  }
  ~BreedingScreenTest() override {
    DestroyNow(object);
    DestroyNow(partyObject);
  }

  static void Frames(int count = 3) {
    for (int frame = 0; frame < count; ++frame) World::Step();
  }

  Weak<SceneObject> object = SceneObject::Create("Screen");
  Weak<SceneObject> partyObject = SceneObject::Create("Party");
  Weak<BreedingUiController> screen;
};

TEST_F(BreedingScreenTest, AStepIsCommittedOnlyOnALaterFrameAndUnexpectedInputsClose) {
  const auto step = screen->UpdateState(State::Enabled, Input::AddFirstParent);
  EXPECT_EQ(screen->CurrentState(), State::OnClose);
  Frames();
  EXPECT_TRUE(step.IsResolved());
  EXPECT_EQ(screen->CurrentState(), State::FirstParentSelected);
  screen->UpdateState(screen->CurrentState(), Input::StartRevealing);
  Frames();
  EXPECT_EQ(screen->CurrentState(), State::OnClose);
  screen->UpdateState(screen->CurrentState(), Input::Restart);
  Frames();
  EXPECT_EQ(screen->CurrentState(), State::Enabled);
}

TEST_F(BreedingScreenTest, AnOwnerWhosePartyCannotShareThePetKeepsItsState) {
  partyObject->SetActive(false);
  screen->queueingContext = partyObject->AddComponent<QueueDetailsController>();
  screen->UpdateState(State::Enabled, Input::OnEnable);
  Frames();
  ASSERT_EQ(screen->CurrentState(), State::OnClose);  // Enabled takes no OnEnable.
  screen->UpdateState(State::NotReady, Input::OnEnable);
  Frames();
  ASSERT_EQ(screen->CurrentState(), State::Enabled);

  // The party has no instance to share the pet in, so the step is never taken.
  const auto step = screen->UpdateState(screen->CurrentState(), Input::AddFirstParent);
  Frames();
  EXPECT_TRUE(step.IsRejected());
  EXPECT_EQ(screen->CurrentState(), State::Enabled);
  // A guest takes the same step without the server.
  screen->spectatorMode = true;
  screen->UpdateState(screen->CurrentState(), Input::AddFirstParent);
  Frames();
  EXPECT_EQ(screen->CurrentState(), State::FirstParentSelected);
}

TEST_F(BreedingScreenTest, ACountdownShowsEachSecondLeftAndRunsOutOnItsLast) {
  const auto shown = Spawn<Label>("Timer", object);
  const auto atResult = Spawn<Label>("ResultTimer", object);
  SetField(*screen, "timers", List<Weak<Label>>{shown, atResult});
  object->SetActive(true);
  screen->StartCountdown(3);
  RunSeconds(1.01f);
  EXPECT_EQ(shown->Text(), "Time Left: 00:03");
  EXPECT_EQ(atResult->Text(), "");
  RunSeconds(1);
  EXPECT_EQ(shown->Text(), "Time Left: 00:02");
  RunSeconds(0.9f);
  EXPECT_EQ(shown->Text(), "Time Left: 00:02");
  // At three seconds the time is up: with no baby the screen closes, and both texts are empty.
  RunSeconds(0.2f);
  EXPECT_EQ(shown->Text(), "");
  EXPECT_EQ(atResult->Text(), "");
  RunFrames(3);
  EXPECT_FALSE(object->IsActiveSelf());
}

}  // namespace
}  // namespace pelluna
