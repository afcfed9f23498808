/*
 * Times the simulation of one particle system against physics colliders, without stepping the
 * world. The colliders are placed first, then the system is set up while inactive, filled in one
 * burst and advanced by hand. The collision event feeds a counter that shows how much work a step
 * held.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

/// One step of 5000 particles that rain on a floor, a few balls and a tilted board, and bounce off them.
void Collide5000(benchmark::State& state) {
  const Weak<BoxCollider> floor = Spawn<BoxCollider>("Floor");
  floor->SetSize({20, 1, 20});
  floor->Object()->SetPosition({0, -0.5f, 0});
  const Weak<BoxCollider> board = Spawn<BoxCollider>("Board");
  board->SetSize({6, 0.2f, 3});
  board->Object()->SetPosition({2, 2, 0});
  board->Object()->SetRotation(Quaternion::Euler(0, 0, 20));
  for (int i = 0; i < 4; ++i) {
    const Weak<SphereCollider> ball = Spawn<SphereCollider>("Ball");
    ball->SetRadius(1);
    // The centres lie at x -4.5, -1.5, 1.5 and 4.5. With radius 1 at height 1 the balls touch the
    // floor, whose top is at 0.
    ball->Object()->SetPosition({static_cast<float>(i) * 3 - 4.5f, 1, -3});
  }

  // Spawned inactive so that the fields below are set before the system is first enabled.
  const Weak<ParticleSystem> rain = SpawnInactive<ParticleSystem>("Rain");
  rain->Object()->SetPosition({0, 6, 0});
  rain->shape = EmitterShape::Box;
  rain->boxSize = {12, 0.5f, 12};
  rain->speed = 2;
  rain->gravity = 9.81f;
  rain->lifetime = 1000;
  rain->maxParticles = 5000;
  rain->worldSpace = true;
  rain->collision = true;
  rain->bounce = 0.3f;
  rain->playOnEnable = false;
  // Steps come from the Simulate calls here, so one iteration is one step.
  rain->autoSimulate = false;
  rain->Object()->SetActive(true);
  rain->Emit(5000);
  int meetings = 0;
  rain->collided.Add(rain, [&](const ParticleCollision&) { ++meetings; });
  // Into the thick of it, where many particles meet something in every step.
  for (int step = 0; step < 40; ++step) rain->Simulate(Time::kDefaultPhysicsStep);
  // Drops the meetings of the warm-up; the counter below is divided by the measured iterations
  // alone.
  meetings = 0;
  for (auto _ : state) rain->Simulate(Time::kDefaultPhysicsStep);
  state.counters["meetings"] = benchmark::Counter(meetings, benchmark::Counter::kAvgIterations);
  state.counters["particles"] = static_cast<double>(rain->Particles().size());
  World::Reset();
}

BENCHMARK(Collide5000)->Name("Particles/Collide5000")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
