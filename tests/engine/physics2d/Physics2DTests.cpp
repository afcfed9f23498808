/*
 * Exercises the 2D physics through small scenes written as content text, checking queries, contact
 * and trigger messages, body motion, sweeping and ignore rules. The fixture's helpers build
 * objects that each carry a log component; the tests then step the world or move a transform, and
 * read back positions, query results and the logged events. Events are logged under object names,
 * so the names given to the helpers are part of what is expected. Gravity, the physics step and
 * ignored layers are set through static calls, outside the fixture's own state. Many expected
 * values are plain geometry from the sizes in the scene text, so changing a size or a start
 * position means working them out again.
 */
#include "engine/physics2d/Physics2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// Writes down what touches its object.
class TouchLog2D : public Component, public ContactHandler2D {
 public:
  // Triggers log "enter" and "exit" while solid contacts log "touch" and "part", so an expected
  // list also proves which kind of message came.
  void OnTriggerEnter2D(const Weak<Collider2D>& other) override {
    events.push_back("enter " + other->Object()->Name());
  }
  // Stays are counted and kept out of the event list, because their number depends on how many
  // steps an overlap lasts. Trigger and contact stays share the one counter.
  void OnTriggerStay2D(const Weak<Collider2D>&) override { ++stays; }
  void OnTriggerExit2D(const Weak<Collider2D>& other) override { events.push_back("exit " + other->Object()->Name()); }
  void OnContactEnter2D(const Contact2D& contact) override {
    events.push_back("touch " + contact.other->Object()->Name());
    // Set only on entering, so it keeps the points and normals of the latest first touch through
    // later stays and the parting. Trigger messages leave it alone, and its point list then stays
    // empty.
    last = contact;
  }
  void OnContactStay2D(const Contact2D&) override { ++stays; }
  void OnContactExit2D(const Contact2D& contact) override {
    events.push_back("part " + contact.other->Object()->Name());
  }

  std::vector<std::string> events;
  int stays = 0;
  Contact2D last;
};

// Make adds this component by its name in content text, so the name here and the one in that text
// have to agree.
PELLUNA_COMPONENT(TouchLog2D);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The empty description makes gmock build one from the matcher's name and its parameters.
MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "is " << arg.x << ", " << arg.y;
  // The bound is inclusive, so a tolerance of 0 demands an exact match. A NaN coordinate makes the
  // distance NaN, the comparison is then false, and the match fails.
  return Vector2::Distance(arg, expected) <= tolerance;
}

class Physics2DTest : public testing::Test {
 protected:
  // The step is static and some tests change it, so without this a changed step would carry over
  // into the next test in the same process.
  ~Physics2DTest() override { Time::SetPhysicsDelta(Time::kDefaultPhysicsStep); }

  // The keys are pasted into the object's own map after the log component, so they must be
  // comma-separated entries without outer braces. As each object gets a log here, Log works on
  // whatever Make returns.
  Weak<SceneObject> Make(const std::string& name, const std::string& keys) {
    return content.Instantiate("{name: " + name + ", TouchLog2D: {}, " + keys + "}");
  }
  // The box is 1 high and centred at -0.5, so its top lies at y = 0 and a ball of radius 0.5 comes
  // to rest with its centre at 0.5.
  Weak<SceneObject> Floor() { return Make("Floor", "position: [0, -0.5, 0], BoxCollider2D: {size: [40, 1]}"); }
  // The extra text lands inside the body's map, not the object's: "velocity: [0, 9]" gives
  // RigidBody2D: {velocity: [0, 9]}, and the empty default gives RigidBody2D: {}. Doubled braces
  // are fmt's escape for literal ones.
  Weak<SceneObject> Ball(const std::string& name, Vector2 at, const std::string& more = "") {
    return Make(name, fmt::format("position: [{}, {}, 0], CircleCollider2D: {{radius: 0.5}}, RigidBody2D: {{{}}}", at.x,
                                  at.y, more));
  }
  static Ref<TouchLog2D> Log(const Weak<SceneObject>& object) { return object->GetComponent<TouchLog2D>(); }
  static Ref<RigidBody2D> Body(const Weak<SceneObject>& object) { return object->GetComponent<RigidBody2D>(); }
  static Weak<Collider2D> ColliderOf(const Weak<SceneObject>& object) { return object->GetComponent<Collider2D>(); }
  // Passes exactly one physics step each time, and reads its length anew, so a step set by a test
  // before the call is the one used.
  static void RunSteps(int count) {
    while (count-- > 0) World::Step(Time::PhysicsDelta());
  }

  TestContent content;
};

TEST_F(Physics2DTest, RaysMeetEveryShapeFromOutsideAndFindAllHitsNearestFirst) {
  struct Case {
    const char* keys;
    float top;
  };
  // Each top is the surface height at x = 0 after the transform. For the first box, scale y of -2
  // takes the offset 1 to a centre of -2 and the height 3 to 6, so the top is -2 + 3 = 1. The
  // circle takes the larger scale, giving a radius of 0.5 * 4 = 2.
  const Case cases[] = {
      {"BoxCollider2D: {size: [1, 3], offset: [0, 1]}, scale: [1, -2, 1]", 1},
      {"CircleCollider2D: {radius: 0.5}, scale: [4, 1, 1]", 2},
      {"EdgeCollider2D: {points: [[-1, 0.5], [-0.5, 1.5], [1, 1.5]]}", 1.5f},
      // Concave: a notch from above, whose floor is at 0.25.
      {"PolygonCollider2D: {points: [[-1, 0], [1, 0], [1, 1], [0.3, 1], [0.3, 0.25], [-0.3, 0.25], [-0.3, 1], [-1, "
       "1]]}",
       0.25f},
      {"BoxCollider2D: {size: [2, 2]}, rotation: [0, 0, 90], position: [0, 0.5, 0]", 1.5f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    const auto object = Make("Shape", test.keys);
    const auto hit = Physics2D::Raycast({0, 300}, Vector2::Down());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, object);
    EXPECT_THAT(hit->point, IsNear(Vector2(0, test.top), 0.01f));
    EXPECT_THAT(hit->normal, IsNear(Vector2::Up(), 0.02f));
    EXPECT_NEAR(hit->distance, 300 - test.top, 0.01f);
    // The surface is 300 - top away, so this ray ends one unit short of it.
    EXPECT_FALSE(Physics2D::Raycast({0, 300}, Vector2::Down(), 299 - test.top));
    // Every shape stands across x = 0, so one left behind could be what the next case's ray meets.
    DestroyNow(object);
  }

  // Three in a row, and the one the ray starts in is missed.
  const auto near = Make("Near", "position: [0, 2, 0], BoxCollider2D: {size: [1, 1]}");
  const auto middle = Make("Middle", "position: [0, 5, 0], CircleCollider2D: {radius: 0.5, trigger: true}");
  const auto far = Make("Far", "position: [0, 9, 0], BoxCollider2D: {size: [1, 1]}");
  const auto start = Make("Start", "BoxCollider2D: {size: [1, 1]}");
  // The near sides lie at 1.5, 4.5 and 8.5, all within 20. The later call with a length of 8 stops
  // before the last one, and the one with a false flag leaves out the trigger in the middle.
  const auto hits = Physics2D::RaycastAll({}, Vector2::Up(), 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object, near);
  EXPECT_EQ(hits[1].object, middle);
  EXPECT_EQ(hits[2].object, far);
  EXPECT_NEAR(hits[1].distance, 4.5f, 0.01f);
  EXPECT_EQ(Physics2D::RaycastAll({}, Vector2::Up(), 20, {Layer::kEverything, false}).size(), 2u);
  EXPECT_EQ(Physics2D::RaycastAll({}, Vector2::Up(), 8).size(), 2u);

  // No direction: whatever lies at the point, as a pointer's tap asks.
  const auto tapped = Physics2D::RaycastAll({0.2f, 5.1f}, {}, 15);
  // The point is about 0.22 from the circle's centre at (0, 5), well inside its radius of 0.5.
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0].object, middle);
  EXPECT_EQ(tapped[0].distance, 0);
  EXPECT_THAT(Physics2D::RaycastAll({3, 5}, {}, 15), IsEmpty());
  EXPECT_TRUE(ColliderOf(start)->OverlapPoint({0.4f, 0.4f}));

  // A direction that is not a number, or a ray too short to leave its start, meets nothing.
  EXPECT_THAT(Physics2D::RaycastAll({0, 9}, {NAN, -1}, 20), IsEmpty());
  // The start lies inside the far box. At 9.4 neighbouring floats are about 1e-6 apart, so adding
  // 1e-9 gives the same number and the ray has no extent.
  EXPECT_THAT(Physics2D::RaycastAll({0, 9.4f}, {0, -1}, 1e-9f), IsEmpty());
}

TEST_F(Physics2DTest, ABoxTooThinOrNowhereTakesNoPartUntilItIsWholeAgain) {
  // Scaled so, the box's corners lie nearer each other than the library can tell apart.
  const auto box = Make("Box", "scale: [0.001, 1, 1], BoxCollider2D: {size: [1, 1]}");
  const auto sliver = Make("Sliver", "PolygonCollider2D: {points: [[5, 0], [5.001, 0], [500, 500]]}");
  const auto ball = Ball("Ball", {0, 3});
  RunSteps(2);
  EXPECT_THAT(Physics2D::OverlapPoint({0, 0}), IsEmpty());
  EXPECT_THAT(Physics2D::OverlapPoint({6, 0.5f}), IsEmpty());

  // Grown as a pop-in animation grows it, it is a box again, which the ball lands on.
  box->SetLocalScale(Vector3::One());
  // No step runs between the scaling and this query, so the shape has to be rebuilt by the time
  // the query looks.
  EXPECT_THAT(Physics2D::OverlapPoint({0.4f, 0}), ElementsAre(ColliderOf(box)));
  RunSteps(100);
  // The restored box has its top at 0.5, and the ball's radius adds another 0.5.
  EXPECT_NEAR(ball->Position().y, 1, 0.02f);
  DestroyNow(sliver);

  // A body moved to no number at all by a fault of the game stops nothing else.
  const auto lost = Make("Lost", "position: [20, 0, 0], BoxCollider2D: {}, RigidBody2D: {}");
  RunSteps(1);
  lost->SetPosition({NAN, 0, 0});
  RunSteps(2);
  EXPECT_NEAR(ball->Position().y, 1, 0.02f);
  EXPECT_THAT(Physics2D::OverlapPoint({0.4f, 0}), ElementsAre(ColliderOf(box)));
}

TEST_F(Physics2DTest, BoundsAreOfTheShapeItselfForEveryKind) {
  // Sizes are doubled by the scale: a radius of 0.4 gives 2 * 0.4 * 2 = 1.6, and the edge's rise
  // of 0.5 gives 1. The tolerance of 1e-4 leaves no room for a margin around the shape.
  const struct {
    const char* collider;
    Vector2 size;
  } cases[] = {
      {"CircleCollider2D: {radius: 0.4}", {1.6f, 1.6f}},
      {"BoxCollider2D: {size: [2, 1]}", {4, 2}},
      {"PolygonCollider2D: {points: [[0, 0], [1, 0], [0, 1]]}", {2, 2}},
      {"EdgeCollider2D: {points: [[-1, 0], [1, 0.5]]}", {4, 1}},
  };
  for (const auto& each : cases) {
    const auto object = Make("Shape", std::string("scale: [2, 2, 1], ") + each.collider);
    const Bounds bounds = ColliderOf(object)->GetBounds();
    EXPECT_NEAR(bounds.Size().x, each.size.x, 1e-4f) << each.collider;
    EXPECT_NEAR(bounds.Size().y, each.size.y, 1e-4f) << each.collider;
    // The deferred Destroy is enough here, since bounds are asked of each object's own collider
    // and a neighbour cannot affect them.
    Destroy(object);
  }
}

TEST_F(Physics2DTest, QueriesSeeCollidersPlacedAndMovedEarlierInTheFrame) {
  // No step is run anywhere in this test, so each answer depends on queries picking up new and
  // changed transforms by themselves.
  const auto box = Make("Box", "position: [5, 0, 0], BoxCollider2D: {size: [1, 1]}");
  EXPECT_THAT(Physics2D::OverlapBox({5, 0}, {0.2f, 0.2f}), ElementsAre(ColliderOf(box)));
  box->SetPosition({0, 3, 0});
  EXPECT_THAT(Physics2D::OverlapBox({5, 0}, {0.2f, 0.2f}), IsEmpty());
  // The moved box has its underside at 2.5. From y = 2 a radius of 0.6 reaches it and 0.4 does
  // not, until the scale of 3 below lowers the underside to 1.5.
  EXPECT_THAT(Physics2D::OverlapCircle({0, 2}, 0.6f), ElementsAre(ColliderOf(box)));
  EXPECT_THAT(Physics2D::OverlapCircle({0, 2}, 0.4f), IsEmpty());
  box->SetLocalScale({1, 3, 1});
  EXPECT_THAT(Physics2D::OverlapCircle({0, 2}, 0.4f), ElementsAre(ColliderOf(box)));
  EXPECT_NEAR(ColliderOf(box)->GetBounds().Size().y, 3, 0.01f);

  // A tilted box reaches only along its tilt.
  const auto bar = Make("Bar", "position: [10, 0, 0], rotation: [0, 0, 45], BoxCollider2D: {size: [4, 0.2]}");
  // The point is about 1.41 from the centre along the bar, whose half length is 2. Its mirror
  // image at (11, -1) is as far off across the bar, whose half thickness is only 0.1.
  EXPECT_THAT(Physics2D::OverlapPoint({11, 1}), ElementsAre(ColliderOf(bar)));
  EXPECT_THAT(Physics2D::OverlapPoint({11, -1}), IsEmpty());
  EXPECT_THAT(Physics2D::OverlapBox({11, -1}, {0.5f, 0.5f}, 45), IsEmpty());
  // Turned by -45 degrees, the long side points straight at the bar's centre, and its half length
  // of 1.5 covers the distance of 1.41. The small box before it reaches only 0.25 that way.
  EXPECT_THAT(Physics2D::OverlapBox({11, -1}, {3, 0.5f}, -45), ElementsAre(ColliderOf(bar)));

  // A body placed in this frame, and one added to a collider that stood alone.
  const auto ball = Ball("Ball", {20, 0});
  EXPECT_EQ(Physics2D::Raycast({20, 5}, Vector2::Down())->object, ball);
  box->AddComponent<RigidBody2D>()->SetBodyType(BodyType2D::Static);
  box->SetPosition({20, -3, 0});
  // The box is still scaled to a height of 3, so it spans -4.5 to -1.5 and lies below the ball,
  // making it the second hit.
  EXPECT_EQ(Physics2D::RaycastAll({20, 5}, Vector2::Down())[1].object, box);
}

TEST_F(Physics2DTest, ABallLandsAndBothSidesHearOfItWithPointsAndNormals) {
  const auto floor = Floor();
  const auto ball = Ball("Ball", {0, 3});
  ASSERT_TRUE(RunUntil([&] { return !Log(ball)->events.empty(); }));
  EXPECT_THAT(Log(ball)->events, ElementsAre("touch Floor"));
  EXPECT_THAT(Log(floor)->events, ElementsAre("touch Ball"));
  // These refer to the fields inside the logs, so they must be read before a later touch
  // overwrites them.
  const Contact2D& seenByBall = Log(ball)->last;
  const Contact2D& seenByFloor = Log(floor)->last;
  ASSERT_FALSE(seenByBall.points.empty());
  EXPECT_THAT(seenByBall.points[0].point, IsNear(Vector2(0, 0), 0.05f));
  // A normal points towards the side that is told: up for the ball, down for the floor.
  EXPECT_THAT(seenByBall.points[0].normal, IsNear(Vector2::Up(), 0.01f));
  EXPECT_THAT(seenByFloor.points[0].normal, IsNear(Vector2::Down(), 0.01f));
  // The velocity is that of the other object as seen by the receiver, so the floor sees the ball
  // coming down.
  EXPECT_LT(seenByFloor.relativeVelocity.y, -0.5f);
  EXPECT_EQ(seenByBall.object, floor);

  ASSERT_TRUE(RunUntil([&] { return Body(ball)->IsSleeping(); }));
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
  EXPECT_GT(Log(ball)->stays, 3);

  // The ball is asleep here, so the impulse must also wake it. Two seconds leave time for one hop
  // and a second landing.
  Body(ball)->AddForce({0, 5}, ForceMode2D::Impulse);
  RunSeconds(2);
  EXPECT_THAT(Log(ball)->events, ElementsAre("touch Floor", "part Floor", "touch Floor"));
  EXPECT_THAT(Log(floor)->events, ElementsAre("touch Ball", "part Ball", "touch Ball"));

  // Switched off, neither side hears of a parting.
  ColliderOf(ball)->SetEnabled(false);
  RunSteps(3);
  EXPECT_EQ(Log(floor)->events.size(), 3u);
}

TEST_F(Physics2DTest, AFallingBallPassesAStillTriggerLandsOnAFloorShownUnderItAndFallsWhenItGoes) {
  const auto gate = Make("Gate", "position: [0, 4, 0], BoxCollider2D: {size: [4, 0.2], trigger: true}");
  const auto ball = Ball("Ball", {0, 6});
  // Below 2 the ball's top is under 2.5, clear of the gate's underside at 3.9, so the exit has
  // already been reported.
  ASSERT_TRUE(RunUntil([&] { return ball->Position().y < 2; }));
  EXPECT_THAT(Log(gate)->events, ElementsAre("enter Ball", "exit Ball"));
  EXPECT_THAT(Log(ball)->events, ElementsAre("enter Gate", "exit Gate"));
  EXPECT_GT(Log(gate)->stays, 0);

  // As a ledge that appears under a falling frog.
  const auto floor = Floor();
  ASSERT_TRUE(RunUntil([&] { return Body(ball)->IsSleeping(); }));
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
  EXPECT_THAT(Log(ball)->events, ElementsAre("enter Gate", "exit Gate", "touch Floor"));
  // A sleeper wakes when what it lies on goes.
  DestroyNow(floor);
  RunSeconds(0.5f);
  // Had the ball stayed asleep, it would still hang at 0.5.
  EXPECT_LT(ball->Position().y, -0.5f);
}

TEST_F(Physics2DTest, AOneWayLedgeHoldsWhatComesDownOnItAndLetsThroughWhatRisesOrComesFromTheSide) {
  const auto ledge = Make("Ledge", "position: [0, 2, 0], BoxCollider2D: {size: [2, 0.5], oneWay: true}");
  // Thrown up from under it, the ball passes up through it and then lands on its top.
  const auto ball = Ball("Ball", {0, 0}, "velocity: [0, 9]");
  // Above 3 the ball's underside is past 2.5 and the ledge's top is at 2.25, so they have parted.
  // Passing through is still logged as a touch and a part.
  ASSERT_TRUE(RunUntil([&] { return ball->Position().y > 3; }, 3));
  EXPECT_THAT(Log(ball)->events, ElementsAre("touch Ledge", "part Ledge"));
  ASSERT_TRUE(RunUntil([&] { return Body(ball)->IsSleeping(); }, 5));
  // The ledge's top at 2.25 plus the radius of 0.5.
  EXPECT_NEAR(ball->Position().y, 2.75f, 0.03f);
  EXPECT_THAT(Log(ball)->events, ElementsAre("touch Ledge", "part Ledge", "touch Ledge"));

  // One that comes at it from the side, lower than its top, goes through and falls on.
  const auto side = Ball("Side", {-3, 1.6f}, "velocity: [8, 0], gravityScale: 0");
  ASSERT_TRUE(RunUntil([&] { return side->Position().x > 2; }, 3));
  EXPECT_NEAR(side->Position().y, 1.6f, 0.01f);
  EXPECT_THAT(Log(side)->events, ElementsAre("touch Ledge", "part Ledge"));

  // An ordinary box stops it.
  const auto wall = Make("Wall", "position: [0, 6, 0], BoxCollider2D: {size: [2, 0.5]}");
  const auto stopped = Ball("Stopped", {-3, 5.9f}, "velocity: [8, 0], gravityScale: 0");
  RunSeconds(1);
  // The wall's side is at -1, so the ball's centre stops near -1.5.
  EXPECT_LT(stopped->Position().x, -1.4f);
}

TEST_F(Physics2DTest, ForcesImpulsesAndAForcedSleepThatStopsTheBody) {
  Physics2D::SetGravity({});
  const auto ball = Ball("Ball", {0, 0}, "mass: 2, angularDrag: 0");
  const auto body = Body(ball);
  body->AddForce({4, 0}, ForceMode2D::Impulse);
  // An impulse changes the velocity at once, by 4 / 2 = 2, with no step needed.
  EXPECT_THAT(body->Velocity(), IsNear(Vector2(2, 0), 1e-4f));
  body->AddForce({100, 0});
  RunSteps(1);
  // A plain force acts over the step instead: 100 / 2 * 0.02 adds 1, for a velocity of 3.
  EXPECT_THAT(body->Velocity(), IsNear(Vector2(2 + 100 / 2.0f * Time::PhysicsDelta(), 0), 1e-3f));
  const float x = ball->Position().x;
  EXPECT_GT(x, 0.03f);

  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_THAT(body->Velocity(), IsNear(Vector2(), 0));
  RunSteps(5);
  EXPECT_EQ(ball->Position().x, x);
  // Even a zero force wakes it, still with no velocity.
  body->AddForce({});
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_THAT(body->Velocity(), IsNear(Vector2(), 0));

  // A spin turns the object about z.
  body->SetAngularVelocity(Math::kPi);
  // Half a turn a second for 25 steps of 0.02 is a quarter turn. It comes out exact only because
  // the ball was made without angular drag.
  RunSteps(25);
  EXPECT_NEAR(ball->EulerAngles().z, 90, 0.5f);
  body->SetAngularVelocity(-Math::kPi);
  RunSteps(50);
  // Fifty steps back are half a turn, from 90 to -90, which the angles report as 270.
  EXPECT_NEAR(ball->EulerAngles().z, 360 - 90, 0.5f);

  // Kinematic bodies keep their velocity and ignore gravity; static ones do not move.
  Physics2D::SetGravity({0, -10});
  const auto carrier = Make("Carrier", "BoxCollider2D: {}, RigidBody2D: {bodyType: Kinematic, velocity: [1, 0]}");
  const auto post = Make("Post", "position: [0, 5, 0], BoxCollider2D: {}, RigidBody2D: {bodyType: Static}");
  RunSeconds(1);
  EXPECT_NEAR(carrier->Position().x, 1, 0.05f);
  EXPECT_NEAR(carrier->Position().y, 0, 1e-5f);
  // A move gets there in one step, and the body goes on at its own velocity.
  const Vector2 goal = carrier->Position().XY() + Vector2(1, 0.5f);
  // The goal is a whole unit ahead, far more than the 0.02 the body's own velocity covers in a
  // step, so reaching it shows the move at work.
  Body(carrier)->MovePosition(goal);
  RunSteps(1);
  EXPECT_THAT(carrier->Position().XY(), IsNear(goal, 1e-4f));
  EXPECT_THAT(Body(carrier)->Velocity(), IsNear(Vector2(1, 0), 1e-4f));
  EXPECT_EQ(post->Position().y, 5);
  EXPECT_THAT(Physics2D::Gravity(), IsNear(Vector2(0, -10), 0));
}

TEST_F(Physics2DTest, TriggersMovedByTheirTransformMeetStillColliders) {
  const auto candy = Make("Candy", "position: [3, 0, 0], BoxCollider2D: {trigger: true}");
  const auto ground = Make("Ground", "position: [3, -1, 0], BoxCollider2D: {size: [9, 1]}");
  const auto hero = Make("Hero", "position: [0, 0, 0], BoxCollider2D: {size: [0.5, 0.5], trigger: true}");
  // No object here has a rigid body, so whatever is logged comes from the transforms alone.
  RunSteps(2);
  // Scenery that merely stands together is of no interest.
  EXPECT_THAT(Log(candy)->events, IsEmpty());
  EXPECT_THAT(Log(ground)->events, IsEmpty());

  hero->SetPosition({3, 0, 0});
  RunSteps(1);
  EXPECT_THAT(Log(hero)->events, ElementsAre("enter Candy"));
  EXPECT_THAT(Log(candy)->events, ElementsAre("enter Hero"));
  RunSteps(2);
  // The step that reports the entry counts no stay, so two further steps give exactly two.
  EXPECT_EQ(Log(hero)->stays, 2);
  hero->SetPosition({3, -1.2f, 0});
  RunSteps(1);
  // One step both leaves the candy and meets the ground, and the exit is logged first.
  EXPECT_THAT(Log(hero)->events, ElementsAre("enter Candy", "exit Candy", "enter Ground"));
  EXPECT_THAT(Log(ground)->events, ElementsAre("enter Hero"));

  // A destroyed trigger causes no exit.
  DestroyNow(hero);
  RunSteps(1);
  EXPECT_THAT(Log(ground)->events, ElementsAre("enter Hero"));
}

TEST_F(Physics2DTest, AMoveByTheTransformIsSweptSoThatNothingIsPassedThrough) {
  // A hero shot at 40 units a second, in steps longer than a planet is wide.
  struct Case {
    const char* hero;
    const char* event;
    /// From where a step either passes the planet or ends inside it.
    float start;
  };
  // Each step covers 40 * 0.05 = 2 units, and the two circles overlap only while the hero is
  // within about 0.5 of x = 0. From -3 the stops are -1 and 1, which both miss, so only the sweep
  // can find the planet. From -2.2 a step ends inside it, at -0.2.
  const Case cases[] = {
      {"CircleCollider2D: {radius: 0.1, trigger: true}", "enter", -3},
      {"CircleCollider2D: {radius: 0.1}, RigidBody2D: {bodyType: Kinematic}", "touch", -3},
      {"CircleCollider2D: {radius: 0.1}", "touch", -3},
      {"CircleCollider2D: {radius: 0.1}", "touch", -2.2f},
  };
  Time::SetPhysicsDelta(0.05f);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.hero);
    const auto planet = Make("Planet", "position: [0, 0.05, 0], CircleCollider2D: {radius: 0.4}");
    const auto hero = Make("Hero", fmt::format("position: [{}, 0, 0], {}", test.start, test.hero));
    RunSteps(1);
    for (int step = 0; step < 5; ++step) {
      hero->SetPosition(hero->Position() + Vector3(40 * Time::PhysicsDelta(), 0, 0));
      RunSteps(1);
    }
    // The sweep reports what was crossed but does not hold the hero back.
    EXPECT_GT(hero->Position().x, 2);
    // The second event must exist, but its text is left open because triggers and contacts word
    // the leaving differently. Asserting here keeps the lines below from reading a log that never
    // filled.
    ASSERT_THAT(Log(hero)->events, ElementsAre(std::string(test.event) + " Planet", testing::_));
    EXPECT_EQ(Log(planet)->events.front(), std::string(test.event) + " Hero");
    // The trigger case leaves no points, since only contacts fill the last contact.
    if (Log(hero)->last.points.size()) {
      // Where they first touched, on the planet's near side.
      EXPECT_THAT(Log(hero)->last.points[0].point, IsNear(Vector2(-0.4f, 0.01f), 0.03f));
      // The normal seen by the hero points back the way it came, and the planet gets the opposite
      // one.
      EXPECT_LT(Log(hero)->last.points[0].normal.x, -0.9f);
      EXPECT_GT(Log(planet)->last.points[0].normal.x, 0.9f);
    }
    DestroyNow(planet);
    DestroyNow(hero);
  }
}

TEST_F(Physics2DTest, AFastBallDoesNotTunnelThroughAThinWall) {
  Physics2D::SetGravity({});
  const auto wall = Make("Wall", "position: [5, 0, 0], BoxCollider2D: {size: [0.05, 4]}");
  // At 400 units a second a step of 0.02 covers 8 units, so the first one alone would jump from 0
  // past the wall at 5.
  const auto ball = Make("Ball", "CircleCollider2D: {radius: 0.1}, RigidBody2D: {velocity: [400, 0]}");
  RunSteps(20);
  EXPECT_LT(ball->Position().x, 5);
  EXPECT_THAT(Log(wall)->events, testing::Contains("touch Ball"));
}

TEST_F(Physics2DTest, IgnoredLayersAndPairsNeitherTouchNorTrigger) {
  const auto floor = Floor();
  const auto gate = Make("Gate", "position: [0, 2, 0], BoxCollider2D: {size: [4, 0.5], trigger: true}");
  const auto ghost = Ball("Ghost", {-2, 4});
  const auto ball = Ball("Ball", {2, 4});
  ghost->SetLayer(11);
  // Only the ghost changes layer, and the other objects are on layer 0. The ignore works both
  // ways, which is why the checks below ask with the arguments swapped.
  Physics2D::IgnoreLayers(11, 0);
  Physics2D::IgnorePair(ColliderOf(ball), ColliderOf(gate));
  EXPECT_TRUE(Physics2D::AreLayersIgnored(0, 11));
  EXPECT_TRUE(Physics2D::IsPairIgnored(ColliderOf(gate), ColliderOf(ball)));
  RunSeconds(2);
  EXPECT_LT(ghost->Position().y, -5);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
  // The gate is silent for two separate reasons: the ghost is ignored by layer, and the ball by
  // its pair. The pair rule covers the gate alone, so the ball still lands on the floor.
  EXPECT_THAT(Log(gate)->events, IsEmpty());
  EXPECT_THAT(Log(floor)->events, ElementsAre("touch Ball"));
  // Passing false lifts the rule again; it was set by a static call and is not tied to the objects
  // of this test.
  Physics2D::IgnoreLayers(11, 0, false);
  EXPECT_FALSE(Physics2D::AreLayersIgnored(0, 11));
}

TEST_F(Physics2DTest, GravityAndTheStepAreSettable) {
  const auto ball = Ball("Ball", {0, 0}, "gravityScale: 2");
  Physics2D::SetGravity({0, 5});
  Time::SetPhysicsDelta(0.005f);
  RunSteps(200);
  EXPECT_NEAR(Time::PhysicsDelta(), 0.005f, 0);
  // One second at twice the gravity: v = 10, y = 5.
  EXPECT_NEAR(Body(ball)->Velocity().y, 10, 0.01f);
  // Moving by the already updated velocity in each step gives 5.025 instead of 5, within the
  // tolerance. With steps of 0.02 the same sum would be 5.1 and fall outside it.
  EXPECT_NEAR(ball->Position().y, 5, 0.05f);
}

}  // namespace
}  // namespace pelluna
