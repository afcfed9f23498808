/*
 * Hangs heavy boxes on hinges and advances the world by hand in steps of 0.005 seconds, then
 * compares angle, speed and the drift of the hinge point with what springs, motors and limits
 * should give. The fixture builds its flippers from content text and puts the default step back
 * when a test ends. The last test leaves hinges aside and raises a trigger entry directly, with a
 * component that can throw on demand.
 */
#include "engine/physics/HingeJoint.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/support/Failures.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// Counts the trigger entries that reach its object.
class EntryCount : public Component, public ContactHandler {
 public:
  void OnTriggerEnter(const Weak<Collider>& other) override {
    ++entries;
    last = other;
    // The throw comes after the count, so an entry is on record even for a handler that fails.
    if (fails) throw std::runtime_error("A failing handler");
  }

  int entries = 0;
  Weak<Collider> last;
  bool fails = false;
};

PELLUNA_COMPONENT(EntryCount);

namespace {

class HingeTest : public testing::Test {
 protected:
  HingeTest() { Time::SetPhysicsDelta(0.005f); }
  // The step length is static state of Time, so it has to be put back or later tests would run
  // with 0.005.
  ~HingeTest() override { Time::SetPhysicsDelta(Time::kDefaultPhysicsStep); }

  /// A heavy flipper on a hinge about y through its left end.
  Weak<HingeJoint> Flipper(const std::string& joint, const std::string& axis = "[0, 1, 0]") {
    // The box is 1.5 long with its centre at 0.75, so it reaches from x = 0 to x = 1.5 and the
    // object's origin lies at the hinged end. The tests rely on this when they take the object's
    // position as the drift of the hinge.
    const auto object = content.Instantiate(
        "{BoxCollider: {size: [1.5, 0.2, 0.3], center: [0.75, 0, 0]}, RigidBody: {mass: 100}, "
        "HingeJoint: {axis: " +
        axis + ", " + joint + "}}");
    return object->GetComponent<HingeJoint>();
  }
  static void RunSteps(int count) {
    while (count-- > 0) World::Step(Time::PhysicsDelta());
  }
  static float TipHeight(const Weak<HingeJoint>& hinge) { return hinge->Object()->TransformPoint({1.5f, 0, 0}).y; }

  TestContent content;
};

TEST_F(HingeTest, AStiffSpringAgainstAHeavyBodyComesToRestWithoutBlowingUp) {
  const auto hinge = Flipper("useSpring: true, spring: {spring: 1000000, damper: 100, targetPosition: 52}");
  EXPECT_EQ(Time::PhysicsDelta(), 0.005f);
  float fastest = 0;
  // Two hundred steps of 0.005 are one second. Checking inside the loop catches a jolt that has
  // settled again by the end.
  for (int step = 0; step < 200; ++step) {
    RunSteps(1);
    fastest = std::max(fastest, std::abs(hinge->Velocity()));
    ASSERT_TRUE(std::isfinite(hinge->Angle()));
    ASSERT_LT(Vector3::Distance(hinge->Object()->Position(), {}), 0.05f) << "at step " << step;
  }
  EXPECT_LT(Vector3::Distance(hinge->Object()->Position(), {}), 0.002f);
  EXPECT_NEAR(hinge->Angle(), 52, 1);
  // The hinge reports degrees per second, so the bound of 50 radians per second becomes about
  // 2865.
  EXPECT_LT(fastest, 50 * Math::kRadToDeg);
  // The tip hangs no lower than the hinge holds it.
  EXPECT_NEAR(TipHeight(hinge), 0, 0.02f);

  // Set at run time, as a flipper does on each press.
  hinge->SetSpring({1000000, 100, -30});
  RunSteps(200);
  EXPECT_NEAR(hinge->Angle(), -30, 1);
  // Let go, a spin about the hinge's axis turns it freely.
  hinge->SetUseSpring(false);
  hinge->GetComponent<RigidBody>()->SetAngularVelocity({0, 2, 0});
  // At 2 radians per second, 0.1 seconds turn it by about 11 degrees if nothing holds it; the
  // check asks for just 2.
  RunSteps(20);
  EXPECT_GT(hinge->Angle(), -30 + 2);
}

TEST_F(HingeTest, LimitsStopAMotorAndTheAngleIsZeroWhereTheHingeWasMade) {
  const auto hinge = Flipper(
      "useMotor: true, motor: {targetVelocity: 200, force: 100000}, useLimits: true, "
      "limits: {min: -20, max: 30}");
  // Turned before the first step, the object has its hinge made at a heading of 10 degrees. That
  // heading counts as angle 0, so the upper limit of 30 shows as a heading of 40.
  hinge->Object()->SetRotation(Quaternion::AngleAxis(10, Vector3::Up()));
  RunSteps(1);
  EXPECT_NEAR(hinge->Angle(), 0, 1);
  // In this second the motor alone would turn it by 200 degrees, far past the limit.
  RunSteps(200);
  EXPECT_NEAR(hinge->Angle(), 30, 1.5f);
  EXPECT_NEAR(hinge->Object()->EulerAngles().y, 40, 1.5f);

  hinge->SetMotor({-200, 100000});
  RunSteps(200);
  EXPECT_NEAR(hinge->Angle(), -20, 1.5f);

  // Another mass puts the body together anew, around the same hinge.
  hinge->GetComponent<RigidBody>()->SetMass(50);
  // The angle must still be measured from the first heading: a hinge that took its zero afresh
  // would report about 0 here.
  RunSteps(2);
  EXPECT_NEAR(hinge->Angle(), -20, 1.5f);
  hinge->SetUseLimits(false);
  RunSteps(100);
  EXPECT_LT(hinge->Angle(), -60);
}

TEST_F(HingeTest, AMotorSpinsABoardAtItsSpeedAndAConnectedBodyHangsOn) {
  const auto board = Flipper("useMotor: true, motor: {targetVelocity: 180, force: 100000}", "[1, 0, 0]");
  RunSteps(400);
  EXPECT_NEAR(board->Velocity(), 180, 2);
  // The body's spin is in radians, so 180 degrees per second reads as pi.
  EXPECT_NEAR(board->GetComponent<RigidBody>()->AngularVelocity().x, Math::kPi, 0.05f);

  // A door on a free post: it swings under gravity, while the two stay joined at the hinge.
  const auto post =
      content.Instantiate("{position: [5, 0, 0], BoxCollider: {}, RigidBody: {mass: 1000, useGravity: false}}");
  // The anchor half a unit above the door's centre lies at height -0.5, which is the middle of the
  // post's underside.
  const auto door = content.Instantiate(
      "{position: [5, -1, 0], BoxCollider: {size: [0.2, 1, 1]}, RigidBody: {}, HingeJoint: {anchor: [0, 0.5, 0], "
      "axis: [0, 0, 1]}}");
  door->GetComponent<HingeJoint>()->SetConnectedBody(post->GetComponent<RigidBody>());
  door->GetComponent<RigidBody>()->SetVelocity({3, 0, 0});
  float widest = 0;
  for (int step = 0; step < 100; ++step) {
    RunSteps(1);
    widest = std::max(widest, std::abs(door->GetComponent<HingeJoint>()->Angle()));
  }
  EXPECT_GT(widest, 20);
  EXPECT_LT(Vector3::Distance(door->TransformPoint({0, 0.5f, 0}), post->TransformPoint({0, -0.5f, 0})), 0.02f);

  // Without its post, the door hangs on to the world where it is.
  const Vector3 hinged = door->TransformPoint({0, 0.5f, 0});
  DestroyNow(post);
  RunSteps(100);
  EXPECT_LT(Vector3::Distance(door->TransformPoint({0, 0.5f, 0}), hinged), 0.02f);
}

TEST_F(HingeTest, AGameRaisesATriggerEntryByHand) {
  const auto head = content.Instantiate("{EntryCount: {}}");
  head->AddComponent<EntryCount>();
  const auto food = content.Instantiate("{BoxCollider: {trigger: true}}")->GetComponent<Collider>();
  // The object carries two counters and the first one throws. The second must still be told, and
  // the exception ends up among the caught failures instead of leaving the call.
  head->GetComponents<EntryCount>()[0]->fails = true;
  Physics::RaiseTriggerEnter(head, food);
  EXPECT_EQ(TakeCaughtFailures(), 1);
  for (const auto& count : head->GetComponents<EntryCount>()) {
    EXPECT_EQ(count->entries, 1);
    EXPECT_EQ(count->last, food);
  }
}

}  // namespace
}  // namespace pelluna
