/*
 * Compares the engine's physics with bare Bullet on two scenes, a heap of balls and a table of
 * sprung flippers, and times how a step grows with the number of still colliders. Each pair takes
 * its places, sizes and step length from the same constants and functions, so a change there
 * reaches both sides. The engine's versions share one world and reset it at the end; the bare ones
 * own a local world.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "core/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/Convert.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

using physics::ToBullet;

constexpr int kBalls = 200;
constexpr float kRadius = 0.25f;
constexpr float kStep = Time::kDefaultPhysicsStep;
constexpr int kStepsToSettle = 200;
// A floor and four walls, open at the top, where the balls are placed.
constexpr Bounds kPit[] = {{{0, -0.5f, 0}, {6, 1, 6}},
                           {{2, 5, 0}, {1, 10, 6}},
                           {{-2, 5, 0}, {1, 10, 6}},
                           {{0, 5, 2}, {6, 10, 1}},
                           {{0, 5, -2}, {6, 10, 1}}};

// Fills layers of five by five, 0.55 apart for balls 0.5 wide; 200 balls make eight layers. The
// hundredths shift the balls a little, so that they do not stand in exact columns. Ball 31 gets x
// -0.55 + 0.03, y 0.3 + 0.55 and z -0.55 + 0.01.
Vector3 PlaceOfBall(int index) {
  return {index % 5 * 0.55f - 1.1f + index % 7 * 0.01f, 0.3f + index / 25 * 0.55f,
          index / 5 % 5 * 0.55f - 1.1f + index % 3 * 0.01f};
}

void AddBox(const Bounds& bounds) {
  const Weak<BoxCollider> box = Spawn<BoxCollider>();
  box->SetSize(bounds.Size());
  box->Object()->SetPosition(bounds.center);
}

/// One step of a heap of balls that are never let sleep.
void Balls(benchmark::State& state) {
  for (const Bounds& wall : kPit) AddBox(wall);
  for (int index = 0; index < kBalls; ++index) {
    const Weak<SphereCollider> ball = Spawn<SphereCollider>();
    ball->SetRadius(kRadius);
    ball->Object()->SetPosition(PlaceOfBall(index));
    ball->Object()->AddComponent<RigidBody>()->sleepThreshold = 0;
  }
  // Lets the heap fall together before timing starts; the bare version takes as many steps.
  for (int step = 0; step < kStepsToSettle; ++step) World::Step(kStep);
  for (auto _ : state) World::Step(kStep);
  World::Reset();
}

/// The same heap with nothing but Bullet.
void BareBalls(benchmark::State& state) {
  btSphereShape ball(kRadius);
  std::deque<btBoxShape> walls;
  // The world keeps pointers to bodies, and bodies to their shapes. A deque does not move its
  // elements as it grows at the end, where a vector would. The world is declared after them and so
  // is destroyed first.
  std::deque<btRigidBody> bodies;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  const auto add = [&](btCollisionShape& shape, float mass, Vector3 position) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
    body.setCenterOfMassTransform(ToBullet(position, {}));
    // Bullet multiplies the frictions of two touching bodies, so each gets the square root: for
    // 0.36, 0.6 * 0.6 gives 0.36 again.
    body.setFriction(std::sqrt(PhysicsMaterial().friction));
    body.setDamping(0, 0.05f);
    body.setSleepingThresholds(0, 0);
    world.addRigidBody(&body);
  };
  // Bullet's box takes half sizes, hence the extents, and a mass of 0 makes the body static.
  for (const Bounds& wall : kPit) add(walls.emplace_back(ToBullet(wall.extents)), 0, wall.center);
  for (int index = 0; index < kBalls; ++index) add(ball, 1, PlaceOfBall(index));
  // With 0 substeps Bullet advances by exactly the time given, in one step, instead of saving time
  // up for fixed steps.
  for (int step = 0; step < kStepsToSettle; ++step) world.stepSimulation(kStep, 0);
  for (auto _ : state) world.stepSimulation(kStep, 0);
}

/// A frame in which one kinematic body walks among that many colliders that keep still.
void Scenery(benchmark::State& state) {
  // Forty to a row, 3 apart: box 45 stands at x 15, z 3. Ten boxes make part of one row, a
  // thousand make 25 rows.
  for (int index = 0; index < state.range(0); ++index)
    AddBox({{index % 40 * 3.0f, 0, index / 40 * 3.0f}, Vector3::One()});
  const Weak<SceneObject> walker = Spawn<SphereCollider>()->Object();
  walker->AddComponent<RigidBody>()->SetKinematic(true);
  for (auto _ : state) {
    // Walks from x 0 to 9.9 and jumps back, along z 1.5, halfway between the rows at 0 and 3.
    walker->SetPosition({Time::FrameCount() % 100 * 0.1f, 0, 1.5f});
    World::Step(kStep);
  }
  World::Reset();
}

constexpr int kHinges = 100;
constexpr float kHingeStep = 0.005f;
constexpr Vector3 kFlipper{1.5f, 0.2f, 0.3f};
constexpr float kFlipperMass = 100;
constexpr float kFlipperSpring = 1e6f;
constexpr float kFlipperDamper = 100;
/// Steps between presses and releases.
constexpr int kPress = 40;

Vector3 PlaceOfFlipper(int index) { return {index % 10 * 3.0f, 0, index / 10 * 3.0f}; }

/// A step of a table of heavy flippers on stiff springs, raised and dropped in turn.
void Hinges(benchmark::State& state) {
  // This setting is shared by the whole process, so it is put back to kStep at the end for the
  // benchmarks that follow.
  Time::SetPhysicsDelta(kHingeStep);
  std::vector<Weak<HingeJoint>> flippers;
  for (int index = 0; index < kHinges; ++index) {
    const Weak<BoxCollider> box = Spawn<BoxCollider>();
    box->SetSize(kFlipper);
    // Moves the box by half its length, so that the object's origin, where it is placed, lies at
    // one end of the flipper.
    box->SetCenter({kFlipper.x / 2, 0, 0});
    box->Object()->SetPosition(PlaceOfFlipper(index));
    const Weak<RigidBody> body = box->Object()->AddComponent<RigidBody>();
    body->SetMass(kFlipperMass);
    body->sleepThreshold = 0;
    const Weak<HingeJoint> hinge = box->Object()->AddComponent<HingeJoint>();
    hinge->SetAxis(Vector3::Up());
    hinge->SetUseSpring(true);
    flippers.push_back(hinge);
  }
  int step = 0;
  for (auto _ : state) {
    // The counter is raised before it is read below. At step 0 it is 1, and 1 / 40 is even, so the
    // target is 52; at step 40 it is 41, which gives 1 and the target 0. The first press thus
    // comes at once.
    if (step++ % kPress == 0) {
      for (const Weak<HingeJoint>& flipper : flippers) {
        flipper->SetSpring({kFlipperSpring, kFlipperDamper, step / kPress % 2 ? 0.0f : 52.0f});
      }
    }
    World::Step(kHingeStep);
  }
  World::Reset();
  Time::SetPhysicsDelta(kStep);
}

/// The same table with nothing but Bullet, whose own spring holds the flippers.
void BareHinges(benchmark::State& state) {
  btBoxShape flipper(ToBullet(kFlipper / 2));
  btCompoundShape shape;
  shape.addChildShape(ToBullet({kFlipper.x / 2, 0, 0}, {}), &flipper);
  std::deque<btRigidBody> bodies;
  std::deque<btGeneric6DofSpring2Constraint> hinges;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  for (int index = 0; index < kHinges; ++index) {
    btVector3 inertia;
    flipper.calculateLocalInertia(kFlipperMass, inertia);
    btRigidBody& body = bodies.emplace_back(kFlipperMass, nullptr, &flipper, inertia);
    // Bullet puts a body's origin at its centre of mass, here 0.75 along x from the pivot that
    // PlaceOfFlipper gives.
    const btTransform center = ToBullet(PlaceOfFlipper(index) + Vector3(kFlipper.x / 2, 0, 0), {});
    body.setCenterOfMassTransform(center);
    body.setDamping(0, 0.05f);
    body.setSleepingThresholds(0, 0);
    world.addRigidBody(&body);
    // The hinge's frame in the body: back at the pivot end, with its x axis turned upwards, as the
    // free rotation below is about x. `center * inBody` is the same frame in the world, so the two
    // sides coincide at the start.
    const btTransform inBody =
        ToBullet({-kFlipper.x / 2, 0, 0}, Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()));
    btGeneric6DofSpring2Constraint& hinge =
        hinges.emplace_back(body, btTypedConstraint::getFixedBody(), inBody, center * inBody, RO_XYZ);
    hinge.setLinearLowerLimit({0, 0, 0});
    hinge.setLinearUpperLimit({0, 0, 0});
    // Bullet leaves an axis free when its lower limit is above its upper one, so 1 and -1 free x.
    // Equal limits lock the other two, and the linear axes above.
    hinge.setAngularLowerLimit({1, 0, 0});
    hinge.setAngularUpperLimit({-1, 0, 0});
    // Indices 0 to 2 are the linear axes, so 3 is the rotation about the frame's x.
    hinge.enableSpring(3, true);
    hinge.setStiffness(3, kFlipperSpring, true);
    hinge.setDamping(3, kFlipperDamper, true);
    world.addConstraint(&hinge, true);
  }
  int step = 0;
  for (auto _ : state) {
    if (step++ % kPress == 0) {
      for (btGeneric6DofSpring2Constraint& hinge : hinges) {
        // Keeps the rhythm of Hinges, but Bullet takes radians: 52 degrees are about 0.908.
        hinge.setEquilibriumPoint(3, step / kPress % 2 ? 0.0f : 52 * Math::kDegToRad);
      }
    }
    world.stepSimulation(kHingeStep, 0);
  }
  // Bodies must not be destroyed while constraints of the world still refer to them, so these are
  // taken out first.
  for (btGeneric6DofSpring2Constraint& hinge : hinges) world.removeConstraint(&hinge);
}

// A fixed count gives both sides of a pair the same stretch of motion, however fast each runs. For
// the hinges it holds 38 switches, one every 40 steps from step 0.
constexpr int kMeasuredSteps = 1500;

BENCHMARK(Balls)->Name("Physics/Balls200")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBalls)->Name("Physics/Balls200Bare")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(Hinges)->Name("Physics/Hinges")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareHinges)->Name("Physics/HingesBare")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scenery)->Name("Physics/Scenery")->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
