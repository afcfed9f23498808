/*
 * Exercises the 3D physics through small scenes built from content text: ray, sweep and overlap
 * queries, trigger and contact messages, rigid body motion, mesh colliders and the pointer.
 * Objects made by the fixture carry a log of the messages they receive, which the tests compare
 * with the expected order. Queries answer at once from the current scene, while messages and
 * motion come from physics steps, run singly or through simulated time. Most expected numbers
 * follow from the sizes, masses and step length in the test itself.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// Writes down what touches its object.
class TouchLog : public Component, public ContactHandler {
 public:
  void OnTriggerEnter(const Weak<Collider>& other) override {
    // Written down before the callback runs, so that the entry stands whatever the callback does
    // to the object.
    events.push_back("enter");
    if (onEnter) onEnter();
  }
  void OnTriggerStay(const Weak<Collider>&) override { ++stays; }
  void OnTriggerExit(const Weak<Collider>&) override { events.push_back("exit"); }
  void OnContactEnter(const Contact& contact) override {
    events.push_back("touch");
    // Each new touch replaces the one before, so this holds the latest first contact, not an
    // ongoing one.
    last = contact;
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactExit(const Contact&) override { events.push_back("part"); }

  std::vector<std::string> events;
  // Trigger stays and contact stays go into the same count.
  int stays = 0;
  Contact last;
  std::function<void()> onEnter;
};

PELLUNA_COMPONENT(TouchLog);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
  // The bound is inclusive, so a tolerance of 0 asks for exactly the same point.
  return Vector3::Distance(arg, expected) <= tolerance;
}

class PhysicsTest : public testing::Test {
 protected:
  Weak<SceneObject> Make(const std::string& keys) { return content.Instantiate("{TouchLog: {}, " + keys + "}"); }
  // The centre half a unit down puts the walkable top at height 0, on which the resting heights in
  // the tests rest.
  Weak<SceneObject> Floor() { return Make("BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}"); }
  Weak<SceneObject> Ball(Vector3 at) {
    // The ball has radius 0.5 and mass 2, so it rests with its centre at 0.5 and an impulse of 10
    // gives it a speed of 5.
    return Make(fmt::format("position: [{}, {}, {}], SphereCollider: 0.5, RigidBody: 2", at.x, at.y, at.z));
  }
  static Ref<TouchLog> Log(const Weak<SceneObject>& object) { return object->GetComponent<TouchLog>(); }
  static Ref<RigidBody> Body(const Weak<SceneObject>& object) { return object->GetComponent<RigidBody>(); }
  static Weak<Collider> ColliderOf(const Weak<SceneObject>& object) { return object->GetComponent<Collider>(); }
  static void RunSteps(int count) {
    while (count-- > 0) World::Step(Time::PhysicsDelta());
  }

  TestContent content;
};

TEST_F(PhysicsTest, RaysMeetEveryShapeFromOutsideOnly) {
  // Each shape is paired with the height of its top. The box reaches from -0.5 to 2.5 and, scaled
  // by -2, from -5 to 1. The sphere takes its largest scale in all directions: 0.5 times 4 is 2.
  // The capsule lies along x and is turned upright, so half its height of 3 counts.
  const std::pair<const char*, float> tops[] = {
      {"BoxCollider: {size: [1, 3, 1], center: [0, 1, 0]}, scale: [1, -2, 1]", 1},
      {"SphereCollider: 0.5, scale: [1, 1, 4]", 2},
      {"CapsuleCollider: {radius: 0.5, height: 3, axis: X}, rotation: [0, 0, 90]", 1.5f},
      {"model: {box: 2}, MeshCollider: {}, scale: [-1, 1, 1]", 1},
      {"model: {box: 2}, MeshCollider: {convex: true}", 1},
  };
  for (const auto& [keys, top] : tops) {
    SCOPED_TRACE(keys);
    const auto object = Make(keys);
    const auto hit = Physics::Raycast({{0, 300, 0}, Vector3::Down()});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, object);
    EXPECT_THAT(hit->point, IsNear(Vector3(0, top, 0), 0.01f));
    EXPECT_THAT(hit->normal, IsNear(Vector3::Up(), 0.02f));
    EXPECT_NEAR(hit->collider->GetBounds().Max().y, top, 0.001f);
    EXPECT_THAT(hit->collider->ClosestPoint({0, 9, 0}), IsNear(Vector3(0, top, 0), 0.02f));
    // A point inside the shape is its own closest point, to the last digit.
    EXPECT_THAT(hit->collider->ClosestPoint({0, 0.1f, 0}), IsNear(Vector3(0, 0.1f, 0), 0));
    // The way down is 300 - top, so this ray ends one unit short.
    EXPECT_FALSE(Physics::Raycast({{0, 300, 0}, Vector3::Down()}, 299 - top));
    // This ray starts inside the shape, which does not count as meeting it.
    EXPECT_FALSE(Physics::Raycast({{0, 0.1f, 0}, Vector3::Up()}));
    const auto cast = Physics::SphereCast({{0, 10, 0}, Vector3::Down()}, 1);
    ASSERT_TRUE(cast);
    // The distance is that travelled by the sphere's centre: from 10 down to one radius above the
    // top.
    EXPECT_NEAR(cast->distance, 9 - top, 0.02f);
    // The box reaches 0.05 below the top and touches the shape; the sphere on the next line stops
    // 0.05 above it.
    EXPECT_EQ(Physics::OverlapBox({0, top + 0.45f, 0}, {0.5f, 0.5f, 0.5f}).size(), 1u);
    EXPECT_THAT(Physics::OverlapSphere({0, top + 0.55f, 0}, 0.5f), IsEmpty());
    DestroyNow(object);
  }
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeOfTheSameFrame) {
  const auto parent = Make("/Box: {position: [0, 0, 5], BoxCollider: {trigger: true}}");
  const auto box = parent->FindInChildren<BoxCollider>();
  const auto wall = Make("position: [0, 0, 9], layer: 12, BoxCollider: [9, 9, 1]");
  const Ray ray({}, Vector3::Forward());
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
  // The unit box centred at z = 5 has its face at 4.5, in front of the wall's at 8.5.
  EXPECT_EQ(Physics::Raycast(ray)->distance, 4.5f);
  EXPECT_EQ(Physics::Raycast(ray, 99, {Layer::kEverything, Triggers::Ignore})->object, wall);
  EXPECT_EQ(Physics::Raycast(ray, 99, Layer::Mask(12))->object, wall);

  // No frame or step runs between these changes and the queries, so each query has to take up the
  // change itself. At x = 3 the box spans 2.5 to 3.5 and the ray misses it; scaled by 8 it spans
  // -1 to 7 and is hit again.
  parent->SetPosition({3, 0, 0});
  EXPECT_EQ(Physics::Raycast(ray)->object, wall);
  parent->SetLocalScale({8, 1, 1});
  EXPECT_EQ(Physics::Raycast(ray)->collider, box);
  box->SetSize({1, 1, 4});
  EXPECT_EQ(Physics::Raycast(ray)->distance, 3);
  // With its radius the capsule reaches z = 8.6, just 0.1 into the wall, so both colliders are
  // found.
  EXPECT_THAT(Physics::OverlapCapsule({0, 0, 5}, {0, 0, 8.3f}, 0.3f), ElementsAre(box, ColliderOf(wall)));
  box->Object()->SetLayer(Layer::kIgnoreRays);
  EXPECT_EQ(Physics::Raycast(ray)->object, wall);
  // Scaled to nothing, the wall has no extent left to meet. At full size it would still cover the
  // ray from its new place.
  wall->SetLocalScale({});
  wall->SetPosition({1, 1, 1});
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, PenetrationIsTheWayOut) {
  const auto box = ColliderOf(Make("BoxCollider: 2"));
  const auto ball = ColliderOf(Make("SphereCollider: 0.5"));
  // The ball's near side is at 1.2 - 0.5 = 0.7, and the box ends at 1, so 0.3 along x parts them.
  // The direction moves the first collider, which is why it flips when the two are swapped below.
  const auto out = Physics::ComputePenetration(ball, {1.2f, 0, 0}, {}, box, {}, {});
  ASSERT_TRUE(out);
  EXPECT_THAT(out->direction * out->distance, IsNear(Vector3(0.3f, 0, 0), 0.001f));
  EXPECT_LT(Physics::ComputePenetration(box, {}, {}, ball, {1.2f, 0, 0}, {})->direction.x, -0.99f);
  EXPECT_FALSE(Physics::ComputePenetration(ball, {1.6f, 0, 0}, {}, box, {}, {}));
}

TEST_F(PhysicsTest, ABallFallsThroughATriggerLandsSleepsAndWakesWhenTheFloorGoes) {
  const auto floor = Floor();
  const auto gate = Make("position: [0, 3, 0], BoxCollider: {trigger: true}");
  const auto ball = Ball({0, 5.5f, 0});
  ASSERT_TRUE(RunUntil([&] { return Body(ball)->IsSleeping(); }));
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
  EXPECT_THAT(Log(gate)->events, ElementsAre("enter", "exit"));
  EXPECT_GT(Log(gate)->stays, 3);
  EXPECT_THAT(Log(ball)->events, ElementsAre("enter", "exit", "touch"));
  EXPECT_THAT(Log(ball)->last.points.at(0).normal, IsNear(Vector3::Up(), 0.01f));
  // The ball's underside falls 5 units, which gives the square root of 2 * 9.81 * 5, about 9.9.
  EXPECT_NEAR(Log(ball)->last.relativeVelocity.y, 9.9f, 0.4f);
  EXPECT_EQ(Log(floor)->last.object, ball);
  // The floor's contact holds the push on the floor, so it points down; stopping mass 2 at 9.9
  // takes nearly 20.
  EXPECT_LT(Log(floor)->last.impulse.y, -15);

  Body(ball)->AddForce({0, 6, 0}, ForceKind::Impulse);
  // The push gives a speed of 3 and a hop of about 0.6 seconds, which leaves time to land and
  // settle again before the floor goes.
  RunSeconds(3);
  EXPECT_THAT(Log(floor)->events, ElementsAre("touch", "part", "touch"));
  ColliderOf(floor)->SetEnabled(false);
  RunSeconds(1);
  EXPECT_LT(ball->Position().y, -3);
  // Switching the collider off ends the contact without a parting message to the floor.
  EXPECT_EQ(Log(floor)->events.size(), 3u);
}

// A box that lands flat on a mesh meets it with several points at once, as on a box, so that it neither tips nor hops,
// and comes to rest on the surface.
TEST_F(PhysicsTest, ABoxDroppedOnTheGroundLandsFlatAndRestsOnIt) {
  // Both floors have their top at height 0: the mesh box of half height 1 is halved by its scale
  // and sits 0.5 down.
  for (const char* floor : {"BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}",
                            "position: [0, -0.5, 0], scale: [20, 0.5, 20], model: {box: 2}, MeshCollider: {}"}) {
    for (const float drop : {0.5f, 3.0f}) {
      SCOPED_TRACE(fmt::format("{} from {}", floor, drop));
      // The box and floor of the previous pass are not destroyed one by one; the reset clears the
      // world for the next pair.
      World::Reset();
      Make(floor);
      const auto box = Make(fmt::format("position: [3, {}, -5], BoxCollider: 1, RigidBody: 1", 0.5f + drop));
      bool landed = false;
      float highestAfterwards = -1, leastUp = 1;
      for (int step = 0; step < 150; ++step) {
        RunSteps(1);
        const float bottom = box->Position().y - 0.5f;
        // Counting starts once the underside has dipped below the surface at the end of a step,
        // which keeps the height of the fall itself out of the maximum. From then on, rising above
        // 0.005 would be a hop.
        landed = landed || bottom < 0;
        if (landed) highestAfterwards = std::max(highestAfterwards, bottom);
        leastUp = std::min(leastUp, box->Up().y);
      }
      EXPECT_LT(highestAfterwards, 0.005f);
      // An upward part of 0.9999 allows a tilt of about 0.8 degrees.
      EXPECT_GT(leastUp, 0.9999f);
      EXPECT_TRUE(Body(box)->IsSleeping());
      EXPECT_NEAR(box->Position().y, 0.5f, 0.0005f);
    }
  }
}

TEST_F(PhysicsTest, TriggersMeetWhatIsMovedByItsTransformButNotScenery) {
  Floor();
  const auto zone = Make("BoxCollider: {trigger: true}");
  const auto walker = Make("position: [5, 2, 0], CapsuleCollider: {trigger: true}");
  // Switching the log off does not silence it: the messages checked below still arrive at the
  // disabled component. The overlap of the zone with the unmoving floor brings none.
  Log(zone)->SetEnabled(false);
  RunSteps(2);
  EXPECT_THAT(Log(zone)->events, IsEmpty());

  for (const float x : {0.0f, 5.0f, 0.0f}) {
    walker->SetPosition({x, 1.2f, 0});
    RunSteps(3);
  }
  // Each of the two visits lasts three steps, one that enters and two that stay, which makes four
  // stays.
  EXPECT_EQ(Log(zone)->stays, 4);
  walker->SetActive(false);
  RunSteps(2);
  // Deactivating the walker inside the zone brings no exit, so the list ends with an entry.
  EXPECT_THAT(Log(zone)->events, ElementsAre("enter", "exit", "enter"));
  EXPECT_EQ(Log(walker)->events, Log(zone)->events);
}

TEST_F(PhysicsTest, AHandlerMayTakeItsObjectAway) {
  const auto coin = Make("SphereCollider: {trigger: true}");
  const auto first = Ball({0.6f, 0, 0});
  const auto second = Ball({-0.6f, 0, 0});
  // The first message switches the coin off while the second ball's entry is still to be told;
  // that entry must then be dropped.
  Log(coin)->onEnter = [&] { coin->SetActive(false); };
  RunSteps(3);
  EXPECT_THAT(Log(first)->events, ElementsAre("enter"));
  EXPECT_THAT(Log(second)->events, IsEmpty());
  Log(coin)->onEnter = [&] { DestroyNow(coin); };
  coin->SetActive(true);
  RunSteps(3);
  EXPECT_FALSE(coin);
}

// The handlers of an object are those it had when the news came: one taken away by another is not told, and one added
// then hears only what comes after.
TEST_F(PhysicsTest, AHandlerMayTakeAnotherAwayOrAddOne) {
  const auto coin = Make("SphereCollider: {trigger: true}");
  const Weak<TouchLog> later = coin->AddComponent<TouchLog>();
  bool laterTold = false;
  later->onEnter = [&] { laterTold = true; };
  Weak<TouchLog> added;
  // The log found here is the one the coin was made with, which is told before the one added
  // later, so it can remove that one in time.
  Log(coin)->onEnter = [&] {
    DestroyNow(Weak<Component>(later));
    added = coin->AddComponent<TouchLog>();
  };
  const auto ball = Ball({0.6f, 0, 0});
  RunSteps(1);
  EXPECT_THAT(Log(coin)->events, ElementsAre("enter"));
  EXPECT_FALSE(later);
  EXPECT_FALSE(laterTold);
  ASSERT_TRUE(added);
  EXPECT_THAT(added->events, IsEmpty());
  RunSteps(1);
  // For the physics the overlap began a step earlier, so the new handler hears a stay and not an
  // entry.
  EXPECT_EQ(added->stays, 1);
  ball->SetPosition({5, 0, 0});
  RunSteps(1);
  EXPECT_THAT(added->events, ElementsAre("exit"));
}

TEST_F(PhysicsTest, ForcesDragLocksAndTheSpinCap) {
  Physics::SetGravity({});
  // All four push with 10 on mass 2 in steps of 0.02 seconds: a force gives 10 / 2 * 0.02 = 0.1,
  // an acceleration 10 * 0.02 = 0.2, an impulse 10 / 2 = 5 and a velocity change the full 10.
  const std::pair<ForceKind, float> speeds[] = {{ForceKind::Force, 0.1f},
                                                {ForceKind::Acceleration, 0.2f},
                                                {ForceKind::Impulse, 5},
                                                {ForceKind::VelocityChange, 10}};
  const auto ball = Ball({});
  const Ref<RigidBody> body = Body(ball);
  for (const auto& [kind, speed] : speeds) {
    body->SetVelocity({});
    body->AddForce({10, 0, 0}, kind);
    // Two steps show that a push acts in one step and is then used up; a lasting force would have
    // given 0.2.
    RunSteps(2);
    EXPECT_NEAR(body->Velocity().x, speed, 1e-4f);
  }
  body->drag = 5;
  body->SetPositionLocks({0, 1, 0});
  body->SetRotationLocks({1, 0, 0});
  body->AddForce({0, 9, 0}, ForceKind::Impulse);
  body->AddTorque({0, 100, 0}, ForceKind::Impulse);
  RunSteps(1);
  // The speed of 10 left by the last push loses 5 * 0.02, a tenth, to drag. The locked y axis
  // swallows the upward impulse.
  EXPECT_THAT(body->Velocity(), IsNear(Vector3(9, 0, 0), 1e-4f));
  // The torque would spin the ball far faster, but the spin is capped at 7 radians per second,
  // which turns it by 0.14 radians, about 8 degrees, in one step.
  EXPECT_NEAR(ball->EulerAngles().y, 7 * 0.02f * Math::kRadToDeg, 0.01f);
  EXPECT_THROW(body->SetVelocity({std::nanf(""), 0, 0}), std::exception);

  body->SetKinematic(true);
  const Vector3 held = ball->Position();
  body->AddForce({9, 0, 0}, ForceKind::Impulse);
  RunSteps(5);
  // A kinematic body takes up neither the impulse nor the speed it had before.
  EXPECT_THAT(ball->Position(), IsNear(held, 0));
}

TEST_F(PhysicsTest, IgnoredLayersAndPairsPassThroughEvenWhenAtRest) {
  const auto floor = Floor();
  const auto debris = Ball({-2, 0.5f, 0}), ghost = Ball({0, 0.5f, 0}), plain = Ball({2, 0.5f, 0});
  debris->SetLayer(Layer::kDebris);
  // The balls come to rest first, so the new rules must also reach bodies that already lie on the
  // floor.
  RunSeconds(2);
  Physics::IgnoreLayers(Layer::kDefault, Layer::kDebris);
  Physics::IgnorePair(ColliderOf(floor), ColliderOf(ghost));
  RunSeconds(1);
  EXPECT_LT(debris->Position().y, -2);
  EXPECT_LT(ghost->Position().y, -2);
  EXPECT_GT(plain->Position().y, 0.45f);
}

// The 3D and the 2D worlds each keep their own ignored layers: a game of one kind changes nothing in the other.
TEST_F(PhysicsTest, LayersIgnoredInOneWorldStillMeetInTheOther) {
  Physics::IgnoreLayers(Layer::kDefault, Layer::kDebris);
  EXPECT_FALSE(Physics2D::AreLayersIgnored(Layer::kDebris, Layer::kDefault));
  Physics2D::IgnoreLayers(Layer::kDefault, 12);
  // The layers are asked for in the opposite order from the one they were set in; the order makes
  // no difference.
  EXPECT_FALSE(Physics::AreLayersIgnored(12, Layer::kDefault));
  EXPECT_TRUE(Physics::AreLayersIgnored(Layer::kDebris, Layer::kDefault));
  EXPECT_TRUE(Physics2D::AreLayersIgnored(12, Layer::kDefault));
  // Ignored layers are static state, not part of the scene, so the test undoes them itself.
  Physics::IgnoreLayers(Layer::kDefault, Layer::kDebris, false);
  Physics2D::IgnoreLayers(Layer::kDefault, 12, false);
}

TEST_F(PhysicsTest, AFastBallBouncesOffAThinWall) {
  Time::SetPhysicsDelta(0.005f);
  // At 310 units a second the ball covers 1.55 units in a step of 0.005, more than its own width
  // and the wall's together. Without continuous detection it could be in front of the wall in one
  // step and beyond it in the next.
  Make("position: [10, 0, 0], BoxCollider: [0.05, 9, 9]");
  const auto ball = Make(
      "SphereCollider: {radius: 0.2, material: {bounciness: 0.8, bounceBlend: Maximum}}, "
      "RigidBody: {continuous: true, useGravity: false}");
  Body(ball)->SetVelocity({310, 0, 0});
  RunSteps(20);
  // The maximum blend lets the ball's own bounciness decide: 0.8 of 310 is 248, in the other
  // direction.
  EXPECT_THAT(Body(ball)->Velocity(), IsNear(Vector3(-248, 0, 0), 5));
  EXPECT_THAT(Log(ball)->events, ElementsAre("touch", "part"));
}

TEST_F(PhysicsTest, ABodyCarriesItsCollidersButNotOtherBodies) {
  Floor();
  // Top and Foot have no body of their own and move as parts of the table's. Balloon has one, so
  // it stays at (5, 3, 0) while its parent falls.
  const auto table = Make(
      "position: [0, 3, 0], RigidBody: 1, /Top: {position: [0, 1, 0], BoxCollider: [2, 0.2, 2]}, "
      "/Foot: {BoxCollider: 1}, /Balloon: {position: [5, 0, 0], SphereCollider: 0.5, RigidBody: {useGravity: false}}");
  RunSeconds(3);
  EXPECT_NEAR(table->Position().y, 0.5f, 0.02f);
  // The message goes to the body's object, and the contact's own collider tells which part
  // touched.
  EXPECT_EQ(Log(table)->last.own->Object()->Name(), "Foot");
  EXPECT_THAT(table->FindChild("Balloon")->Position(), IsNear(Vector3(5, 3, 0), 0.001f));
  DestroyNow(table->FindChild("Foot"));
  RunSeconds(2);
  // Without the foot the top lands itself, resting at half its thickness of 0.2.
  EXPECT_NEAR(table->FindChild("Top")->Position().y, 0.1f, 0.02f);
}

TEST_F(PhysicsTest, AKinematicBodySweepsOthersAlong) {
  const auto lift = Make("BoxCollider: [4, 1, 4], RigidBody: {kinematic: true}");
  const auto ball = Ball({0, 1, 0});
  RunSeconds(2);
  for (int step = 1; step <= 20; ++step) {
    // Moves of 0.1 in steps of 0.02 seconds make a speed of 5, which the ball takes over. The lift
    // ends at 2 and the ball's centre rides one unit above it.
    Body(lift)->MovePosition({0, step * 0.1f, 0});
    RunSteps(1);
  }
  EXPECT_NEAR(ball->Position().y, 3, 0.05f);
  EXPECT_NEAR(Body(ball)->Velocity().y, 5, 0.3f);
}

TEST_F(PhysicsTest, DiceComeToRestOnAFaceAndAlikeEveryTime) {
  const auto roll = [&] {
    World::Reset();
    Floor();
    std::vector<Weak<SceneObject>> dice;
    for (int index = 0; index < 5; ++index) {
      dice.push_back(Make(fmt::format("position: [{}, {}, 0], rotation: [20, 50, 70], BoxCollider: 1, RigidBody: 1",
                                      index * 0.6f, 2 + index * 2)));
      Body(dice.back())->AddForceAt({index - 2.0f, 0, 3}, dice.back()->Position() + Vector3::Up(), ForceKind::Impulse);
    }
    RunSeconds(8);
    std::vector<float> places;
    for (const auto& die : dice) {
      EXPECT_TRUE(Body(die)->IsSleeping());
      // On a face, one of the die's own axes stands upright, up or down, so the largest of the
      // three heights is 1.
      EXPECT_NEAR(std::max({std::abs(die->Up().y), std::abs(die->Right().y), std::abs(die->Forward().y)}), 1, 0.001f);
      places.insert(places.end(), {die->Position().x, die->Position().z, die->Rotation().w});
    }
    return places;
  };
  // The floats are compared exactly: after a reset the same throw must repeat to the last bit.
  EXPECT_EQ(roll(), roll());
}

TEST_F(PhysicsTest, AHullBuiltFromTheDirectionsOfItsFacesFallsAsleepLyingOnOne) {
  // Ten faces about two poles, as a ten-sided die has them.
  std::vector<Vector3> faces;
  for (int k = 0; k < 10; ++k) {
    // Even faces tilt up and odd ones down, half a turn step further round, which makes opposite
    // pairs: k = 0 points to 0 degrees and up, k = 5 to 2 * 72 + 36 = 180 degrees and down.
    const float turn = (72.0f * (k / 2) + (k % 2 ? 36.0f : 0)) * 3.14159265f / 180, tilt = 0.83f;
    faces.push_back(
        {std::cos(turn) * std::sin(tilt), k % 2 ? -std::cos(tilt) : std::cos(tilt), std::sin(turn) * std::sin(tilt)});
  }
  Floor();
  const auto die = Make("position: [0, 2, 0], rotation: [30, 10, 50], RigidBody: 1");
  die->AddComponent<MeshCollider>();
  const Weak<MeshCollider> hull = die->GetComponent<MeshCollider>();
  hull->SetConvex(true);
  hull->SetMesh(New<Mesh>(MeshData::FromFacePlanes(faces, 0.4f)));
  Body(die)->AddTorque({3, 0, 2}, ForceKind::Impulse);
  ASSERT_TRUE(RunUntil([&] { return Body(die)->IsSleeping(); }, 10));
  // One face lies flat on the floor, its middle 0.4 below the die's.
  float lowest = 1;
  // The normals turn with the die, and the one pointing straight down has a height of -1.
  for (const Vector3 face : faces) lowest = std::min(lowest, (die->Rotation() * face).y);
  EXPECT_NEAR(lowest, -1, 0.01f);
  EXPECT_NEAR(die->Position().y, 0.4f, 0.02f);
}

// A die draws its dots and rolls on its plain solid, which only the physics needs.
TEST_F(PhysicsTest, AMeshThatOnlyAColliderHoldsIsNotSentToTheGraphicsProcessor) {
  // A frame drawn beforehand clears what may still be waiting, so that the next count covers the
  // die alone.
  Graphics::DrawFrame();
  const auto die = Make("position: [0, 2, 0], model: {box: 1}");
  const Weak<MeshCollider> solid = die->AddComponent<MeshCollider>();
  const std::array<Vector3, 6> faces{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
  solid->SetMesh(New<Mesh>(MeshData::FromFacePlanes(faces, 0.8f)));
  Graphics::DrawFrame();
  EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 1) << "only the drawn box";
  Graphics::DrawFrame();
  EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 0);
  const auto hit = Physics::Raycast({{0, 5, 0}, Vector3::Down()});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear(Vector3(0, 2.8f, 0), 0.001f)) << "the solid, a little larger than the box";
}

// A level's pieces welded into one shape that is drawn as well as collided with: that is sent ahead like any drawn one.
TEST_F(PhysicsTest, AWeldedPathThatIsDrawnAsWellAsCollidedWithIsSentAheadOfItsFirstFrame) {
  const auto path = Make("GalleryCombinedPath: {}, /A: {model: {box: 1}}, /B: {position: [3, 0, 0], model: {box: 1}}");
  // The pieces' own boxes go first; a busy machine may spread them over frames within the upload budget.
  for (int frame = 0; frame < 10; ++frame) {
    Graphics::DrawFrame();
    // The first frame does not end the wait even if it sends nothing; after it, a frame without
    // uploads means the pieces are through.
    if (frame > 0 && Graphics::Statistics().meshesSentAhead == 0) break;
  }
  // This frame does the welding: the path has its mesh collider afterwards, and the next drawn
  // frame sends the one combined mesh.
  RunFrames(1);
  ASSERT_TRUE(path->GetComponent<MeshCollider>());
  Graphics::DrawFrame();
  EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 1);
}

TEST_F(PhysicsTest, ThePointerFindsTheNearestColliderThatTheCameraSees) {
  const auto camera = Make("Camera: {}, ColliderPicker: {}")->GetComponent<Camera>();
  const auto far = Make("position: [0, 0, 9], BoxCollider: 1");
  const auto near = Make("position: [0, 0, 5], layer: 8, BoxCollider: {trigger: true}");
  const Vector2 middle = camera->WorldToScreenPoint({0, 0, 5}).XY();
  EXPECT_EQ(Pointers::TopHitAt(middle).object, near);
  // The hit lies on the near face of the unit box, at 5 - 0.5. A trigger counts for the pointer
  // like any other collider.
  EXPECT_THAT(Pointers::TopHitAt(middle).worldPosition, IsNear(Vector3(0, 0, 4.5f), 0.001f));
  // Taking layer 8 out of the camera's view also takes it from the pointer, which then reaches the
  // box behind.
  camera->cullingMask = ~Layer::Mask(8);
  EXPECT_EQ(Pointers::TopHitAt(middle).object, far);
}

}  // namespace
}  // namespace pelluna
