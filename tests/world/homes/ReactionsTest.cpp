/*
 * Checks the small components that make placed items react to pets, clicks and loading. Most
 * scenes are built from a text description, which names components and objects, and are then
 * driven by moving objects, sending messages or running frames. Some tests borrow a pet from
 * PetFixture, others make their own TestContent, and the one about movement events plays journey
 * lines against a sandbox. Two counting components defined here stand in those scenes as
 * listeners. Results are read after frames have run, because triggers, physics and timers need
 * them.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/math/Math.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/bus/NotificationService.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/homes/cameras/PlayerAvatarMovementEvents.h"
#include "world/homes/objects/ExplodeItemByChildren.h"
#include "world/homes/reactions/ItemPickupScript.h"
#include "world/homes/reactions/Motions.h"
#include "world/homes/reactions/PlayParticlesOnClick.h"
#include "world/homes/reactions/ProximityDetection.h"
#include "world/homes/reactions/Relays.h"
#include "world/homes/reactions/SetMixer.h"

namespace pelluna {
namespace {

using ReactionsTest = PetFixture;

TEST_F(ReactionsTest, ABallPitOnShowInAPanelDrawsItsBallsThereAndOneInTheWorldLetsTapsThroughThem) {
  // A pit on the interface's layer keeps its balls there, so the panel draws them; in a pit among
  // the items, the balls go to a layer that rays ignore, so a tap reaches what lies behind.
  for (const auto [layer, ballLayer] :
       {std::pair{Layer::kUI, Layer::kUI}, std::pair{Layer::kItems, Layer::kIgnoreRays}}) {
    const auto pit = content.Instantiate("{from: /delivered/furniture/BallPit, layer: " + std::to_string(layer) + "}");
    RunFrames();
    const auto balls = pit->FindChild("Balls");
    // Without balls the loop below would check nothing and still pass.
    ASSERT_GT(balls->ChildCount(), 0);
    for (const auto& ball : balls->Children()) EXPECT_EQ(ball->GetLayer(), ballLayer) << "in a pit on layer " << layer;
  }
}

TEST_F(ReactionsTest, AnAccentIsPlayedOnlyByItsExactName) {
  const auto ride = content.Instantiate("{PlayAccentAnimation: }");
  // The pet's body goes under the ride, where the relay's Play reaches it.
  body->SetParent(ride);
  const auto relay = ride->GetComponent<PlayAccentAnimation>();
  const struct {
    const char* text;
    AnimationAccent played;
  } cases[] = {
      {"Wave", AnimationAccent::Wave},  {"wave", AnimationAccent::None},   {"WAVE", AnimationAccent::None},
      {" Wave", AnimationAccent::None}, {"4", AnimationAccent::None},      {"Nothing", AnimationAccent::None},
      {"", AnimationAccent::None},      {"Dance", AnimationAccent::Dance},
  };
  for (const auto& [text, played] : cases) {
    SCOPED_TRACE(text);
    // An accent from the case before may still be running and would be taken for this one's
    // result, so wait for it to end, 10 seconds at most.
    for (int wait = 0; wait < 100 && pet->AccentAnimationState() != AnimationAccent::None; ++wait) RunSeconds(0.1f);
    relay->Play(text);
    EXPECT_EQ(pet->AccentAnimationState(), played);
  }
}

TEST(ExplodeItemByChildrenTest, ThePiecesFlyApartAndReformExactlyWhereTheyWere) {
  TestContent content;
  // A and B have bodies of their own; C has none and can only go along with B. The turned B and
  // its child C show that a nested pose is restored too.
  const auto model = content.Instantiate(
      "{ExplodeItemByChildren: {explosionForce: 10, explosionUpForce: 15}, RigidBody: {kinematic: true},"
      " /A: {position: [1, 0, 0], RigidBody: {kinematic: true}},"
      " /B: {position: [0, 1, 0], rotation: [0, 45, 0], RigidBody: {kinematic: true}, /C: {position: [0, 0, 1]}}}");
  RunFrames(2);
  const auto explode = model->GetComponent<ExplodeItemByChildren>();
  const std::vector<Weak<SceneObject>> pieces{model, model->FindChild("A"), model->FindChild("B"),
                                              model->FindChild("B")->FindChild("C")};
  std::vector<Vector3> positions;
  std::vector<Quaternion> rotations;
  // World poses are noted before the explosion and compared exactly after Reform.
  for (const auto& piece : pieces) {
    positions.push_back(piece->Position());
    rotations.push_back(piece->Rotation());
  }

  explode->GoBoom();
  RunFrames();
  // The root goes with its pieces' layer, but is neither pushed nor given a collider.
  EXPECT_EQ(model->GetLayer(), Layer::kDebris);
  EXPECT_TRUE(model->GetComponent<RigidBody>()->IsKinematic());
  EXPECT_EQ(model->GetComponent<RigidBody>()->Velocity(), Vector3::Zero());
  EXPECT_FALSE(model->GetComponent<BoxCollider>());
  for (const auto& piece : {pieces[1], pieces[2]}) {
    SCOPED_TRACE(piece->Name().Str());
    const auto body = piece->GetComponent<RigidBody>();
    EXPECT_EQ(piece->GetLayer(), Layer::kDebris);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(piece->GetComponent<BoxCollider>());
    // A unit mass takes the push as its speed; gravity adds only to y.
    EXPECT_NEAR(body->Velocity().z, -15, 1e-3f);
    EXPECT_LE(std::abs(body->Velocity().x), 10);
    EXPECT_LE(std::abs(body->Velocity().y), 10.5f);
  }

  RunSeconds(3);
  EXPECT_NE(pieces[1]->Position(), positions[1]);
  // The pieces stop where they are: half a second later B has not moved, although Reform has not
  // been called.
  explode->StopPhysics();
  const Vector3 fallen = pieces[2]->Position();
  RunSeconds(0.5f);
  EXPECT_EQ(pieces[2]->Position(), fallen);

  explode->Reform();
  RunFrames();
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(pieces[i]->Name().Str());
    EXPECT_EQ(pieces[i]->Position(), positions[i]);
    EXPECT_EQ(pieces[i]->Rotation(), rotations[i]);
    EXPECT_EQ(pieces[i]->GetLayer(), Layer::kDefault);
    // The colliders were added for the flight and go again with Reform, and the bodies become
    // kinematic, so that the model is as it was before GoBoom. C has no body to check.
    EXPECT_FALSE(pieces[i]->GetComponent<BoxCollider>());
    if (const auto body = pieces[i]->GetComponent<RigidBody>()) EXPECT_TRUE(body->IsKinematic());
  }
}

TEST(ExplodeItemByChildrenTest, AModelMovedSinceItStartedReformsWhereItStandsNowOnItsOwnLayer) {
  TestContent content;
  // As a toy is shown in a store's window, on the interface's layer, and moved about the home.
  const auto model = content.Instantiate(
      "{ExplodeItemByChildren: , RigidBody: {kinematic: true}, /A: {position: [1, 0, 0], RigidBody: {kinematic: "
      "true}}}");
  // The layer is set before the first frames run, so the component starts on it. Reform has to
  // give back this layer and not the default one.
  model->SetLayerWithChildren(Layer::kUI);
  RunFrames(2);
  const auto piece = model->FindChild("A");
  EXPECT_EQ(piece->GetLayer(), Layer::kUI);

  // The move comes after the start, so a world position remembered from then would bring the piece
  // back to (1, 0, 0). It has to be found through the model's present pose.
  model->SetPositionAndRotation({3, 0, 2}, Quaternion::Euler(0, 90, 0));
  const auto explode = model->GetComponent<ExplodeItemByChildren>();
  explode->GoBoom();
  RunSeconds(1);
  explode->Reform();
  RunFrames();
  EXPECT_EQ(model->Position(), Vector3(3, 0, 2));
  EXPECT_EQ(piece->Position(), model->TransformPoint({1, 0, 0}));
  EXPECT_EQ(piece->Rotation(), model->Rotation());
  EXPECT_EQ(piece->GetLayer(), Layer::kUI);
}

/// Counts the pets that walk out of a zone.
class ZoneHolder : public Component {
 public:
  // Registers the method under its name, so that a message can reach it without the sender knowing
  // this type.
  static void Describe(Type<ZoneHolder>& type) { type.Operation("ExitOuterBounds", &ZoneHolder::ExitOuterBounds); }
  // Despite its name, it is called when the pet leaves the inner zone; going from the outer zone
  // to the outside does not call it.
  void ExitOuterBounds() { ++exits; }

  int exits = 0;
};

PELLUNA_COMPONENT(ZoneHolder);

TEST(ProximityDetectionTest, TheIconShowsOnlyInTheInnerZoneAndLeavingItTellsTheHolder) {
  TestContent content;
  // The inner box reaches 2 to each side and the outer one 4, so x 0 is in both, x 3 in the outer
  // zone only and x 10 in neither. The second collider on the object is addressed as
  // BoxCollider#2.
  const auto holder = content.Instantiate(
      "{ZoneHolder: , /Icon: {Image: }, /Zone: {BoxCollider: {size: [4, 2, 4], trigger: true},"
      "  BoxCollider#2: {size: [8, 2, 8], trigger: true},"
      "  ProximityDetection: {iconAnchor: Icon, iconTarget: Icon, innerCollider: ., outerCollider: .:BoxCollider#2}}}");
  const auto icon = holder->FindChild("Icon");
  const auto pet = content.Instantiate("{tag: Player, RigidBody: {kinematic: true}, BoxCollider: [0.5, 0.5, 0.5]}");
  const auto visitor = content.Instantiate("{RigidBody: {kinematic: true}, BoxCollider: [0.5, 0.5, 0.5]}");
  // Entering and leaving are noticed as frames run, so each move is followed by two of them.
  const auto moveTo = [](const Weak<SceneObject>& object, float x) {
    object->SetPosition({x, 0, 0});
    RunFrames(2);
  };
  const auto exits = [&] { return holder->GetComponent<ZoneHolder>()->exits; };
  moveTo(pet, 10);
  moveTo(visitor, 10);
  RunFrames();
  EXPECT_FALSE(icon->IsActiveSelf());

  moveTo(pet, 3);
  EXPECT_FALSE(icon->IsActiveSelf()) << "in the outer zone only";
  moveTo(pet, 0);
  EXPECT_TRUE(icon->IsActiveSelf());
  EXPECT_EQ(icon->GetComponent<Image>()->GetColor(), Color::White()) << "no baby, no bonus";
  moveTo(pet, 3);
  EXPECT_FALSE(icon->IsActiveSelf());
  EXPECT_EQ(exits(), 1);
  moveTo(pet, 10);
  EXPECT_EQ(exits(), 1) << "leaving the outer zone tells nobody";

  // The visitor lacks the Player tag, so its way in and out changes neither the icon nor the
  // count.
  moveTo(visitor, 0);
  EXPECT_FALSE(icon->IsActiveSelf()) << "only the player's pet counts";
  moveTo(visitor, 3);
  EXPECT_EQ(exits(), 1);
}

TEST(RotationAnimationTest, ARideTurnsWhileAnyoneSitsOnItAndEasesToADegreeAFrame) {
  TestContent content;
  const auto ride = content.Instantiate("{RotationAnimation: }");
  const auto heading = [&] { return ride->EulerAngles().y; };
  const auto turnsInAFrame = [&] {
    const float before = heading();
    RunFrames();
    // The difference is taken as an angle, so a turn from 359.5 to 0.5 counts as 1 and not as
    // -359.
    return Math::DeltaAngle(before, heading());
  };
  RunFrames(10);
  EXPECT_EQ(heading(), 0) << "nobody on it";

  // Two riders get on, so the ride has to count them: it may stop only when both have left,
  // whichever of the two messages tells of it.
  ride->Send("OnMounted");
  ride->Send("OnMounted");
  RunSeconds(10);
  EXPECT_NEAR(turnsInAFrame(), 1, 0.01f);
  ride->Send("OnUnMounted");
  EXPECT_GT(turnsInAFrame(), 0.5f) << "one pet still rides";
  ride->Send("OnUnmountImmediate");
  RunFrames();
  EXPECT_EQ(turnsInAFrame(), 0);

  // A stray getting-off leaves no debt: the next pet on turns it, and the ride stops when she leaves.
  ride->Send("OnUnMounted");
  ride->Send("OnMounted");
  RunSeconds(1);
  EXPECT_GT(turnsInAFrame(), 0);
  ride->Send("OnUnMounted");
  EXPECT_EQ(turnsInAFrame(), 0);
}

TEST(ItemPickupScriptTest, AShellHopsAndShrinksToAHundredthWhenThePetWalksIntoIt) {
  TestContent content;
  const auto shell = content.Instantiate("{ItemPickupScript: , SphereCollider: {radius: 0.5, trigger: true}}");
  const auto pet = content.Instantiate(
      "{tag: Player, position: [5, 0, 0], RigidBody: {kinematic: true}, BoxCollider: [0.5, 0.5, 0.5]}");
  const auto other =
      content.Instantiate("{position: [-5, 0, 0], RigidBody: {kinematic: true}, BoxCollider: [0.5, 0.5, 0.5]}");
  RunFrames(2);
  // The other body lacks the Player tag. A collider that is still enabled is the sign that the
  // shell has not been picked up.
  other->SetPosition({0, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(shell->GetComponent<Collider>()->IsEnabled()) << "only the player's pet picks it up";

  shell->GetComponent<ItemPickupScript>()->EnablePicking(false);
  pet->SetPosition({0, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(shell->GetComponent<Collider>()->IsEnabled());
  // The pet steps out while picking is off, so that it enters the trigger afresh once picking is
  // on again.
  pet->SetPosition({5, 0, 0});
  RunFrames(2);

  shell->GetComponent<ItemPickupScript>()->EnablePicking(true);
  pet->SetPosition({0, 0, 0});
  RunFrames(2);
  // With its collider off, the shell cannot be picked up a second time during the hop.
  EXPECT_FALSE(shell->GetComponent<Collider>()->IsEnabled());
  RunSeconds(0.1f);
  // A tenth of a second in, the shell is squashed to a tenth of its height and a quarter wider.
  EXPECT_NEAR(shell->LocalScale().y, 0.1f, 0.05f);
  EXPECT_NEAR(shell->LocalScale().x, 1.25f, 0.03f);
  RunSeconds(0.7f);
  // By 0.8 seconds the hop is over: the shell has its final size and is back at height 0.
  EXPECT_EQ(shell->LocalScale(), Vector3(0.01f, 0.01f, 0.01f));
  EXPECT_EQ(shell->Position().y, 0);
  EXPECT_TRUE(shell->IsActiveSelf()) << "it stays, too small to see";
}

/// Counts the clicks that reach it.
class ClickTally : public Component, public PointerClickHandler {
 public:
  // It sits on the machine's parent, so it hears a click only when the machine passes it on.
  void OnPointerClick(const Ref<PointerEvent>&) override { ++clicks; }

  int clicks = 0;
};

PELLUNA_COMPONENT(ClickTally);

TEST(PlayParticlesOnClickTest, SystemsTakeTurnsAndTheClickGoesOnWhenTheLongestHasRun) {
  TestContent content;
  // Nothing plays on its own, so what emits later was started by the click or by the test. Left
  // runs 0.5 seconds and Right 1.5.
  const auto parent = content.Instantiate(
      "{ClickTally: , /Machine: {ParticleSystem: {playOnEnable: false},"
      " PlayParticlesOnOffClick: {particles: [Left, Right]},"
      " /Left: {ParticleSystem: {playOnEnable: false, duration: 0.5}},"
      " /Right: {ParticleSystem: {playOnEnable: false, duration: 1.5}}}}");
  const auto machine = parent->FindChild("Machine");
  const auto left = machine->FindChild("Left")->GetComponent<ParticleSystem>();
  const auto right = machine->FindChild("Right")->GetComponent<ParticleSystem>();
  const auto click = New<PointerEvent>();
  RunFrames();

  machine->GetComponent<PlayParticlesOnOffClick>()->OnPointerClick(click);
  // The turn passes from one system to the next, so one plays and the other stops.
  EXPECT_TRUE(left->IsEmitting());
  EXPECT_FALSE(right->IsEmitting());
  EXPECT_FALSE(machine->GetComponent<ParticleSystem>()->emissionEnabled);
  // The wait follows the longest duration, 1.5 seconds, even though Right is not the one playing:
  // nothing has been passed on at 1.4, and one click has at 1.6.
  RunSeconds(1.4f);
  EXPECT_EQ(parent->GetComponent<ClickTally>()->clicks, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(parent->GetComponent<ClickTally>()->clicks, 1);

  // With an even number of systems the turn comes back round, so every click does the same.
  left->Stop();
  right->Play();
  machine->GetComponent<PlayParticlesOnOffClick>()->OnPointerClick(click);
  EXPECT_TRUE(left->IsEmitting());
  EXPECT_FALSE(right->IsEmitting());
}

class MovementEventsTest : public WorldTest {};

TEST_F(MovementEventsTest, AChangeOfMoverReportsAStopAndTheCarIsFollowedThen) {
  Do("start");
  Do("sandbox places ada \"Toy Car\" at -2 -1");
  Do("start as ada");
  const auto events = MyPet()->Object()->FindInChildren<PlayerAvatarMovementEvents>();
  ASSERT_TRUE(events);
  // Each event is heard with the mover that it comes from.
  std::vector<std::string> heard;
  // The mover is looked up as the event arrives, so an event sent before the change of controller
  // would be marked as the pet's.
  const auto note = [&](const std::string& what) {
    heard.push_back((MyPet()->controller.Is<MobileObject>() ? "car " : "pet ") + what);
  };
  events->onStartMove.Add(kNoOwner, [&] { note("start"); });
  events->onStopMove.Add(kNoOwner, [&] { note("stop"); });
  // The speed reported is the one that the mover is set to go at, not the one measured.
  events->onSpeedChange.Add(kNoOwner, [&](float speed) {
    note(speed == 0 ? "speed 0" : "speed");
    if (speed != 0) EXPECT_EQ(speed, MyPet()->controller->Agent()->speed);
  });
  // Hands over what was heard and empties the list, so each stage is judged by its own events.
  const auto take = [&] { return std::exchange(heard, {}); };
  const auto has = [](const std::vector<std::string>& events, const std::string& what) {
    return std::find(events.begin(), events.end(), what) != events.end();
  };

  Do("walk to 32 11");
  Do("pet of ada stands at 32 11");
  driver.Advance(0.5f);
  // A speed and one start as she sets off, however the walk and its animation both tell of it; speed 0 and a stop
  // when she is there.
  const auto walk = take();
  // Speed, start, speed 0 and stop make four; the check guards the indexing below, and more events
  // are allowed.
  ASSERT_GE(walk.size(), 4u);
  EXPECT_EQ(walk[0], "pet speed");
  EXPECT_EQ(walk[1], "pet start");
  EXPECT_EQ(std::count(walk.begin(), walk.end(), "pet start"), 1);
  EXPECT_TRUE(has(walk, "pet speed 0"));
  EXPECT_EQ(walk.back(), "pet stop");

  // Getting into the car changes the mover, which is first heard of as a stop.
  Do("tap ToyCar");
  Do("seat of ada is ToyCar");
  driver.Advance(0.5f);
  const auto mounted = take();
  // Skips what the pet still did on her way to the car: the entries begin with "car" or "pet", so
  // the first letter is enough.
  const auto first = std::find_if(mounted.begin(), mounted.end(), [](const auto& what) { return what[0] == 'c'; });
  // Two entries from the car are read next, so they have to exist.
  ASSERT_GE(std::distance(first, mounted.end()), 2);
  EXPECT_EQ(*first, "car speed 0");
  EXPECT_EQ(*(first + 1), "car stop");

  Do("walk to 33 12");
  Do("pet of ada stands at 33 12");
  EXPECT_TRUE(has(take(), "car start")) << "the car moves her now";
  driver.Finish();
}

TEST(SetMixerAndPlayOnLoadCompleteTest, ItWaitsForTheLoadingScreenToGoAndPlaysAtOnceWhenNoneIsUp) {
  TestContent content;
  Spawn<DownloadManager>("Downloads");
  // A screen that is up, held before it shows anything.
  const auto screen = SceneObject::Create("Loading");
  // The component is disabled, so it does nothing itself; its being in the scene is what counts as
  // a screen that is up.
  screen->AddComponent<LoadingScreenManager>()->SetEnabled(false);
  const auto during =
      content.Instantiate("{AudioSource: Sounds/Tick, SetMixerAndPlayOnLoadComplete: {source: ., loop: true}}");
  RunFrames();
  EXPECT_FALSE(during->GetComponent<AudioSource>()->IsPlaying());
  // The screen is removed before the notice goes out, so when the sound hears of the end there is
  // no screen left to wait for.
  DestroyNow(screen);
  NotificationService<bool>::Notify(LoadingScreenManager::kLoadingScreenFinished, true);
  RunFrames();
  EXPECT_TRUE(during->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_TRUE(during->GetComponent<AudioSource>()->Loop());

  // What is made once the place has loaded, such as a clock that has just been hung up, has no screen to wait for.
  const auto after =
      content.Instantiate("{AudioSource: Sounds/Tick, SetMixerAndPlayOnLoadComplete: {source: ., loop: true}}");
  RunFrames();
  EXPECT_TRUE(after->GetComponent<AudioSource>()->IsPlaying());
  // With autoPlay off the sound stays silent, even though no screen holds it back.
  const auto quiet =
      content.Instantiate("{AudioSource: Sounds/Tick, SetMixerAndPlayOnLoadComplete: {source: ., autoPlay: false}}");
  RunFrames();
  EXPECT_FALSE(quiet->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace pelluna
