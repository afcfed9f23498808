/*
 * Sends the pet walking, jumping onto seats, getting off and teleporting, and checks its state,
 * animation, place and what is synced to others. Orders return at once, and frames must run before
 * their effect shows, so most tests give an order, run until a state or a moment is reached, and
 * often give a second order in the middle of the first. The seat stands one step beyond the point
 * (1, 0, 0), from which the pet jumps on and to which it gets down.
 */
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/pets/ISyncController.h"
#include "world/homes/clicks/SetTarget.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

using State = PetController::ControllerState;

// Keeps only the x of each move and teleport, in order, which is enough to tell the tests' goals
// apart. Animations are left out so that they don't clutter the text.
struct SyncLog : Counted, ISyncController {
  void SyncMove(Vector3 position) override { text += fmt::format("move {} ", position.x); }
  void SyncTeleport(Vector3 position, Quaternion) override { text += fmt::format("teleport {} ", position.x); }
  void SyncAnimation(AnimationState) override {}

  std::string text;
};

/// Counts what a seat is told.
struct SeatProbe : Component {
  // The seat is notified through operations looked up by name, so these two names must match those
  // the pet calls.
  static void Describe(Type<SeatProbe>& type) {
    type.Operation("DoAnimation", +[](SeatProbe& seat) { ++seat.arrivals; });
    type.Operation("OnUnMounted", +[](SeatProbe& seat) { ++seat.departures; });
  }

  int arrivals = 0;
  int departures = 0;
};

/// Sends a pet as a tap on it would.
struct TapTarget : SetTarget {
  static void Describe(Type<TapTarget>&) {}
  void SendWith(const Weak<IPetBehaviour>& pet) { controller = pet; }
};

class PetMovementTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    probe = Spawn<SeatProbe>("Seat");
    seat = probe->Object();
    seat->SetPositionAndRotation({2, 0.6f, 0}, Quaternion::Euler(0, 90, 0));
  }

  bool Reaches(State state) {
    // Gives up after ten seconds and returns false. The state must hold at a moment when it is
    // checked, so one that has already passed is missed.
    return RunUntil([&] { return pet->GetState() == state; }, 10);
  }
  // The promise gives true once the pet is seated, and false if it already sits there or the slide
  // is cut short.
  Promise<bool> SitDown() { return pet->Mount({1, 0, 0}, seat, true, seat, AnimationState::Sit); }

  Weak<SeatProbe> probe;
  Weak<SceneObject> seat;
};

TEST_F(PetMovementTest, RunsToAFarPointWalksTheLastStretchAndIdles) {
  const auto log = New<SyncLog>();
  pet->SetSyncController(log);
  // The skill scales the pace: walking at 5 becomes 5.25, and running must pass 10.4, which a pace
  // of 10 would not do without it.
  pet->SetSkilledVelocity(1.05f);
  const Promise<> setOut = pet->Move({9, 0, 0});
  ASSERT_TRUE(Reaches(State::Running));
  // The promise of a move is resolved by the time the pet is running, long before it arrives.
  EXPECT_TRUE(setOut.IsResolved());
  EXPECT_TRUE(RunUntil([&] { return animator->GetFloat("SpeedMultiplier") > 10.4f; }, 1));

  ASSERT_TRUE(Reaches(State::Walking));
  EXPECT_NEAR(DistanceTo({9, 0, 0}), 2.9f, 0.15f);
  EXPECT_FLOAT_EQ(pet->Agent()->speed, 5.25f);

  ASSERT_TRUE(Reaches(State::Idle));
  EXPECT_LT(DistanceTo({9, 0, 0}), 0.01f);
  EXPECT_EQ(animator->GetFloat("SpeedMultiplier"), 0);
  EXPECT_EQ(log->text, "move 9 ");

  // The goal is 2.8 away, within the last stretch of about 2.9, so the pet walks from the start
  // and never runs.
  pet->Move({6.2f, 0, 0});
  RunFrames(3);
  EXPECT_EQ(pet->GetState(), State::Walking);
  // The teleport must also drop the walk under way, or the pet would have left its new place a
  // second later.
  pet->Teleport({-5, 0, 0}, {});
  RunSeconds(1);
  EXPECT_LT(DistanceTo({-5, 0, 0}), 0.01f);
  EXPECT_EQ(pet->GetState(), State::Idle);
  EXPECT_EQ(log->text, "move 9 move 6.2 teleport -5 ");
}

TEST_F(PetMovementTest, WalksAcrossALinkUnlessItIsTeleportedOffIt) {
  // The new ground spans x from 13 to 21 and the lawn ends at 10, which leaves a gap of 3 with its
  // middle at 11.5. Only the link from 9 to 14 crosses it, and the surface must be built again to
  // take in the new ground.
  content.Instantiate("{position: [17, -0.5, 0], BoxCollider: [8, 1, 8]}", land);
  content.Instantiate("{NavLink: {startPoint: [9, 0, 1], endPoint: [14, 0, 1]}}");
  land->GetComponent<NavSurface>()->Build();
  const auto isOverTheGap = [&] { return std::abs(body->Position().x - 11.5f) < 0.5f; };

  pet->Move({18, 0, 0});
  ASSERT_TRUE(RunUntil(isOverTheGap, 5));
  EXPECT_GE(animator->GetFloat("SpeedMultiplier"), 5);
  ASSERT_TRUE(Reaches(State::Idle));
  EXPECT_LT(DistanceTo({18, 0, 0}), 0.01f);

  pet->Move({0, 0, 0});
  ASSERT_TRUE(RunUntil(isOverTheGap, 5));
  // The pet is halfway over the link here. If the crossing went on after the teleport, it would
  // pull the pet away from where it was put.
  pet->TeleportImmediately({19, 0, 2}, {});
  RunSeconds(2);
  EXPECT_LT(DistanceTo({19, 0, 2}), 0.01f);
}

TEST_F(PetMovementTest, HopsOntoASeatAndGetsDownBeforeItWalksAway) {
  const Promise<bool> seated = SitDown();
  // This move comes while the pet is getting onto the seat and has no effect: the pet still ends
  // up seated.
  pet->Move({-5, 0, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(Playing(), "Jump");
  // Half a second in, the jump is playing but the body has not yet left the origin, and the agent
  // is already off so that it cannot steer the body.
  EXPECT_LT(DistanceTo({}), 0.01f);
  EXPECT_FALSE(pet->Agent()->IsEnabled());

  RunSeconds(1);
  EXPECT_TRUE(seated.Value());
  EXPECT_EQ(Playing(), "Sit");
  EXPECT_EQ(body->Parent(), seat);
  EXPECT_EQ(body->Position(), seat->Position());
  EXPECT_EQ(pet->GetStartMountPosition(), Vector3(1, 0, 0));
  EXPECT_FALSE(pet->ShouldCameraFollow());
  EXPECT_FALSE(Await(SitDown()));

  // A move given to a seated pet first takes it down to its starting point and then goes on to the
  // goal, back under its old parent. The seat hears of one arrival and one departure.
  pet->Move({-5, 0, 0});
  ASSERT_TRUE(Reaches(State::Unmounted));
  EXPECT_LE(DistanceTo({1, 0, 0}), 0.05f);
  RunSeconds(3);
  EXPECT_LT(DistanceTo({-5, 0, 0}), 0.01f);
  EXPECT_EQ(body->Parent(), stable);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_EQ(std::pair(probe->arrivals, probe->departures), std::pair(1, 1));
  // Off the seat there is nothing to get down from, so the promise gives false.
  EXPECT_FALSE(Await(pet->Unmount({}, {}, AnimationAccent::None, 1)));
}

TEST_F(PetMovementTest, GoesWhereItWasLastSentWhileItJumpedOffASeatOnceItHasLanded) {
  const auto log = New<SyncLog>();
  pet->SetSyncController(log);
  pet->MountImmediately(seat, {1, 0, 0}, true, AnimationState::Sit);
  // This move starts the jump off the seat. The two that follow in mid-air each replace the goal,
  // so only the last, to x 4, is walked and synced, and that only after landing.
  pet->Move({-5, 0, 0});
  RunSeconds(0.5f);
  ASSERT_EQ(pet->GetState(), State::OffMesh);
  const Promise<> meanwhile = pet->Move({-3, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(meanwhile.IsResolved());
  pet->Move({4, 0, 5});
  ASSERT_TRUE(Reaches(State::Unmounted));
  EXPECT_EQ(log->text, "");
  RunSeconds(3);
  EXPECT_LT(DistanceTo({4, 0, 5}), 0.01f);
  EXPECT_EQ(log->text, "move 4 ");

  // A jump that nothing sent it on, as when a ride throws it off, still takes no move.
  pet->MountImmediately(seat, {1, 0, 0}, true, AnimationState::Sit);
  pet->Unmount({}, {}, AnimationAccent::None, 1);
  RunSeconds(0.5f);
  pet->Move({-5, 0, 0});
  RunSeconds(3);
  EXPECT_LE(DistanceTo({1, 0, 0}), 0.05f);
  EXPECT_EQ(log->text, "move 4 ");
}

// A tap while the pet slides onto a seat begins no walk, so that a character tapped then does not wait for the pet
// with the interface hidden; one while it slides off a seat is where it goes on landing.
TEST_F(PetMovementTest, ATapBeginsAWalkExceptWhileThePetSlidesOntoASeat) {
  const Weak<TapTarget> tapped = Spawn<TapTarget>("Tapped");
  tapped->SendWith(pet);
  SitDown();
  RunSeconds(0.5f);
  ASSERT_EQ(pet->GetState(), State::OffMesh);
  // The pet is in the state OffMesh here and again in its jump off the seat, yet the answers
  // differ, so the state alone does not decide whether a tap counts.
  EXPECT_FALSE(tapped->OnSetTarget({-5, 0, 0}));
  ASSERT_TRUE(Reaches(State::Mounted));

  EXPECT_TRUE(tapped->OnSetTarget({-5, 0, 0}));
  RunSeconds(0.5f);
  ASSERT_EQ(pet->GetState(), State::OffMesh);
  EXPECT_TRUE(tapped->OnSetTarget({4, 0, 5}));
  RunSeconds(4);
  EXPECT_LT(DistanceTo({4, 0, 5}), 0.01f);
}

TEST_F(PetMovementTest, APetPutAwayInItsJumpOffASeatWalksAgainOnceItStands) {
  pet->MountImmediately(seat, {1, 0, 0}, true, AnimationState::Sit);
  pet->Move({-5, 0, 0});
  RunSeconds(0.5f);
  // Switching the pet off ends its jump without a landing. Had it still counted as jumping
  // afterwards, the later move would wait for a landing that no longer comes.
  body->SetActive(false);
  RunFrames(2);
  body->SetActive(true);
  pet->TeleportImmediately({1, 0, 0}, {});
  pet->Idle();
  RunFrames(2);
  pet->Move({-5, 0, 0});
  RunSeconds(3);
  EXPECT_LT(DistanceTo({-5, 0, 0}), 0.01f);
}

TEST_F(PetMovementTest, ASlideThatIsCutShortNeverSeatsThePet) {
  const Promise<bool> seated = SitDown();
  RunSeconds(0.3f);
  // Getting off during the slide settles both promises: the one to sit gives false, the one to
  // land gives true, and the seat is never told of an arrival.
  const Promise<bool> landed = pet->Unmount({}, {}, AnimationAccent::None, 1);
  RunSeconds(3);
  EXPECT_FALSE(seated.Value());
  EXPECT_TRUE(landed.Value());
  EXPECT_EQ(pet->GetState(), State::Idle);
  EXPECT_EQ(probe->arrivals, 0);

  const Promise<bool> again = SitDown();
  // Losing the seat in mid-slide must also settle the promise, and leave the pet on ground it can
  // walk on.
  Destroy(seat);
  RunSeconds(3);
  EXPECT_FALSE(again.Value());
  EXPECT_TRUE(pet->Agent()->IsOnMesh());
}

TEST_F(PetMovementTest, GoesBackToItsOwnParentAfterASecondSeat) {
  const auto other = SceneObject::Create("Other seat");
  pet->MountImmediately(other, {1, 0, 0}, true, AnimationState::Sit);
  // The pet changes seats without getting off, so at this moment its parent is the first seat.
  // What it must go back to is the parent from before both.
  pet->MountImmediately(seat, {1, 0, 0}, true, AnimationState::Sit);
  pet->Unmount({}, {}, AnimationAccent::None, 1);
  EXPECT_EQ(body->Parent(), stable);
}

TEST_F(PetMovementTest, AnInactivePetShufflesAsideAndWalksBack) {
  body->SetTag("InactivePlayer");
  pet->TeleportImmediately({}, {});
  const auto bully = content.Instantiate("{position: [-3, 0, 0.1], NavAgent: {avoidancePriority: 1}}");
  RunFrames();
  // The other agent's way passes within 0.1 of the pet, so the pet has to make room and afterwards
  // return to the spot it was put on.
  bully->GetComponent<NavAgent>()->SetDestination({6, 0, 0.1f});
  EXPECT_TRUE(RunUntil([&] { return pet->CurrentAnimationState() == AnimationState::Shuffle; }, 5));
  RunSeconds(5);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_LT(DistanceTo({}), 0.05f);
}

TEST_F(PetMovementTest, KeepsOneBubbleAndOneIconOverItsHead) {
  const Weak<ChatBubble> first = pet->CreateSpeechBubble();
  EXPECT_EQ(pet->CreateSpeechBubble(), first);
  EXPECT_EQ(first->transformToFollow->Name(), "Overhead");
  // A bubble is used again only while it holds speech. Once it is marked as an emoji the next call
  // makes a new one, and the old one is gone a frame later.
  first->IsEmoji = true;
  EXPECT_NE(pet->CreateSpeechBubble(), first);

  pet->SetBusyStatus("Shopping");
  // The status is set twice on purpose: if the second call added another icon instead of replacing
  // the first, one would still be found after the status is cleared.
  pet->SetBusyStatus("Dressing");
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(SceneObject::Find("BusyCharacter(Clone)"));
  pet->SetBusyStatus(nullptr);
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("BusyCharacter(Clone)"));
}

// What floats over a pet's head, as a line of chat or the bubble of who owns it, stands on the head's anchor: every
// kind at every age holds it over the tips of its ears, however the idle sways them, or the bubble's foot would lie
// over them.
TEST_F(PetMovementTest, EveryKindHoldsItsHeadsAnchorOverTheTipsOfItsEars) {
  for (const char* kind : {"kitten/Kitten", "puppy/Puppy", "bunny/Bunny", "cub/Cub"}) {
    for (const char* age : {"Adult", "Child", "Baby"}) {
      const std::string model = std::string(kind) + age;
      Adopt(model);
      const Weak<SceneObject> head = pet->GetHead();
      // The head must be an object of its own, since the body's own position would say nothing
      // about the ears.
      ASSERT_TRUE(head && head.Get() != body.Get()) << model;
      float top = -1e9f;
      // Takes 24 samples, five frames apart, and keeps the highest point of any skin in any of
      // them, so that a sway of the ears between the first and last frame counts. Baked points are
      // relative to the skin's object and have to be turned into world positions first.
      for (int frame = 0; frame < 120; frame += 5) {
        RunFrames(5);
        for (const Weak<SkinnedMeshRenderer>& skin : body->FindAllInChildren<SkinnedMeshRenderer>()) {
          for (const Vector3& vertex : skin->Bake().positions)
            top = std::max(top, skin->Object()->TransformPoint(vertex).y);
        }
      }
      EXPECT_GT(head->Position().y, top) << model << " head " << head->Position().y << " ears " << top;
    }
  }
}

}  // namespace
}  // namespace pelluna
