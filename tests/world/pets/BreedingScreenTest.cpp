#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/support/Failures.h"
#include "tests/world/pets/SetField.h"
#include "world/characters/npcs/NPCAnimationController.h"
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

// A room that faces the other way has its markers turned with it: the host keeps to the same side of the pads, and
// the pet steps back from the stand as it would in the room unturned.
TEST_F(BreedingScreenTest, TheHostAndThePetKeepToTheMarkersAsTheyAreTurned) {
  const Quaternion turned = Quaternion::Euler(0, 180, 0);
  const auto point = SceneObject::Create("BreedingPoint");
  point->SetPosition({6.4f, 0, 5.4f});
  point->SetRotation(turned);
  const auto stand = SceneObject::Create("BreedingPetStand");
  stand->SetPosition({14.8f, 0, 7.4f});
  stand->SetRotation(turned);
  stand->SetLocalScale({0.8f, 1, 0.4f});
  const auto pet = SceneObject::Create("Pet");
  pet->SetTag("Player");
  const auto host = SceneObject::Create("Host");
  SetField(*screen, "npcController", Weak<NPCAnimationController>(host->AddComponent<NPCAnimationController>()));

  object->SetActive(true);
  EXPECT_LT(Vector3::Distance(host->Position(), point->Position()), 1e-4f);
  const Vector3 facing = host->Rotation() * Vector3::Forward();
  const Vector3 unturned = Quaternion::Euler(-180, 325, 180) * Vector3::Forward();
  EXPECT_LT(Vector3::Distance(facing, turned * unturned), 1e-4f);
  EXPECT_LT(Vector3::Distance(pet->Position(), stand->Position()), 1e-4f);
  RunSeconds(2.1f);
  EXPECT_NEAR(pet->Position().z, 7.0f, 1e-4f);
  EXPECT_NEAR(pet->Position().x, 14.8f, 0.8f + 1e-4f);

  object->SetActive(false);
  DestroyNow(point);
  DestroyNow(stand);
  DestroyNow(pet);
  DestroyNow(host);
}

// At a party the host stands on the players' layer while the screen is open, and goes back to the default one after.
TEST_F(BreedingScreenTest, AtAPartyTheHostStandsOnThePlayersLayerUntilTheScreenCloses) {
  const auto host = SceneObject::Create("Host");
  SetField(*screen, "npcController", Weak<NPCAnimationController>(host->AddComponent<NPCAnimationController>()));
  object->SetActive(true);
  EXPECT_EQ(host->GetLayer(), Layer::kDefault);  // Alone, the host keeps its layer.
  object->SetActive(false);

  partyObject->SetActive(false);
  screen->queueingContext = partyObject->AddComponent<QueueDetailsController>();
  screen->spectatorMode = true;
  object->SetActive(true);
  EXPECT_EQ(host->GetLayer(), Layer::kPlayer);
  object->SetActive(false);
  EXPECT_EQ(host->GetLayer(), Layer::kDefault);
  EXPECT_EQ(TakeCaughtFailures(), 1);  // The party's player list has no template here.
  DestroyNow(host);
}

}  // namespace
}  // namespace pelluna
