#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "core/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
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
constexpr Bounds kPit[] = {{{0, -0.5f, 0}, {6, 1, 6}},
                           {{2, 5, 0}, {1, 10, 6}},
                           {{-2, 5, 0}, {1, 10, 6}},
                           {{0, 5, 2}, {6, 10, 1}},
                           {{0, 5, -2}, {6, 10, 1}}};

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
  for (int step = 0; step < kStepsToSettle; ++step) World::Step(kStep);
  for (auto _ : state) World::Step(kStep);
  World::Reset();
}

/// The same heap with nothing but Bullet.
void BareBalls(benchmark::State& state) {
  btSphereShape ball(kRadius);
  std::deque<btBoxShape> walls;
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
    body.setFriction(std::sqrt(PhysicsMaterial().friction));
    body.setDamping(0, 0.05f);
    body.setSleepingThresholds(0, 0);
    world.addRigidBody(&body);
  };
  for (const Bounds& wall : kPit) add(walls.emplace_back(ToBullet(wall.extents)), 0, wall.center);
  for (int index = 0; index < kBalls; ++index) add(ball, 1, PlaceOfBall(index));
  for (int step = 0; step < kStepsToSettle; ++step) world.stepSimulation(kStep, 0);
  for (auto _ : state) world.stepSimulation(kStep, 0);
}

/// A frame in which one kinematic body walks among that many colliders that keep still.
void Scenery(benchmark::State& state) {
  for (int index = 0; index < state.range(0); ++index)
    AddBox({{index % 40 * 3.0f, 0, index / 40 * 3.0f}, Vector3::One()});
  const Weak<SceneObject> walker = Spawn<SphereCollider>()->Object();
  walker->AddComponent<RigidBody>()->SetKinematic(true);
  for (auto _ : state) {
    walker->SetPosition({Time::FrameCount() % 100 * 0.1f, 0, 1.5f});
    World::Step(kStep);
  }
  World::Reset();
}

constexpr int kMeasuredSteps = 1500;

BENCHMARK(Balls)->Name("Physics/Balls200")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBalls)->Name("Physics/Balls200Bare")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scenery)->Name("Physics/Scenery")->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
