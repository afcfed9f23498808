/*
 * Compares the engine's 2D physics with bare Box2D on the same heap of 500 balls. Both versions
 * read the pit, the places, the radius and the step length from the shared constants, settle for
 * the same number of untimed steps and then time single steps. The engine's version uses the
 * shared simulation and resets the world afterwards; the bare one has its own world.
 */
#include <benchmark/benchmark.h>

#include <deque>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/internal/Simulation.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

constexpr int kBodies = 500;
constexpr float kRadius = 0.25f;
constexpr float kStep = Time::kDefaultPhysicsStep;
constexpr int kStepsToSettle = 200;

struct Wall {
  Vector2 center;
  Vector2 size;
};
// Sizes are full widths: the floor's top is at 0 and the walls' inner faces are at x -7.5 and 7.5.
constexpr Wall kPit[] = {{{0, -0.5f}, {16, 1}}, {{-8, 10}, {1, 20}}, {{8, 10}, {1, 20}}};

// Rows of 25, so 20 rows in all. Body 30 is the sixth of the second row: x 2.75 - 6.6 + 0.02 =
// -3.83, y 0.85.
Vector2 PlaceOfBody(int index) { return {index % 25 * 0.55f - 6.6f + index % 7 * 0.01f, 0.3f + index / 25 * 0.55f}; }

/// One step of a heap of balls that are never let sleep.
void Bodies(benchmark::State& state) {
  physics2d::Simulation::Get().world.SetAllowSleeping(false);
  for (const Wall& wall : kPit) {
    const Weak<BoxCollider2D> box = Spawn<BoxCollider2D>();
    box->SetSize(wall.size);
    box->Object()->SetPosition(Vector3(wall.center));
  }
  for (int index = 0; index < kBodies; ++index) {
    const Weak<CircleCollider2D> ball = Spawn<CircleCollider2D>();
    ball->SetRadius(kRadius);
    ball->Object()->SetPosition(Vector3(PlaceOfBody(index)));
    ball->Object()->AddComponent<RigidBody2D>();
  }
  for (int step = 0; step < kStepsToSettle; ++step) World::Step(kStep);
  for (auto _ : state) World::Step(kStep);
  World::Reset();
}

/// The same heap with nothing but Box2D.
void BareBodies(benchmark::State& state) {
  b2World world({0, -9.81f});
  world.SetAllowSleeping(false);
  std::deque<b2PolygonShape> walls;
  for (const Wall& wall : kPit) {
    b2BodyDef definition;
    definition.position.Set(wall.center.x, wall.center.y);
    // SetAsBox takes half widths, hence the division.
    walls.emplace_back().SetAsBox(wall.size.x / 2, wall.size.y / 2);
    world.CreateBody(&definition)->CreateFixture(&walls.back(), 0);
  }
  // One shape serves all the balls, because CreateFixture clones the shape it is given.
  b2CircleShape ball;
  ball.m_radius = kRadius;
  for (int index = 0; index < kBodies; ++index) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(PlaceOfBody(index).x, PlaceOfBody(index).y);
    definition.angularDamping = 0.05f;
    b2FixtureDef fixture;
    fixture.shape = &ball;
    fixture.density = 1;
    fixture.friction = 0.4f;
    world.CreateBody(&definition)->CreateFixture(&fixture);
  }
  // 8 velocity and 3 position iterations for each step; the timed loop must use the same numbers.
  for (int step = 0; step < kStepsToSettle; ++step) world.Step(kStep, 8, 3);
  for (auto _ : state) world.Step(kStep, 8, 3);
}

// Fixed, so that both heaps are timed over the same steps after settling.
constexpr int kMeasuredSteps = 1500;

BENCHMARK(Bodies)->Name("Physics2D/Bodies500")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBodies)->Name("Physics2D/Bodies500Bare")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
