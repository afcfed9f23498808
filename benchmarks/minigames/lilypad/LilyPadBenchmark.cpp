#include <benchmark/benchmark.h>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/lilypad/LilyPadController.h"
#include "tools/content/TestContent.h"

namespace pelluna::LilyPad {
namespace {

using namespace input_event;

/// Puts the pointer over world x `x` at the frog's steering depth.
void PointAt(float x) {
  const Weak<Camera> camera = Camera::Main();
  const Vector3 at = camera->Object()->Position() + camera->Object()->Forward() * 2;
  const Vector3 screen = camera->WorldToScreenPoint({x, at.y, at.z});
  Input::Post(MouseMoved{{screen.x, screen.y}});
}

// The busiest minute of the lily-pad pond's real scene: a player who keeps the pointer over the pad that the frog aims
// at, so that it hops on its body for the whole minute, rows keep being laid and left behind, and the pickups on the
// way are taken. An iteration is one minute of frames (3,600) after "go", with the scene's physics, drawing left out.
void BusiestMinute(benchmark::State& state) {
  TestContent sources;
  FrameClock timer;
  int jumps = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/lilypad/LilyPad}"));
    World::Step();
    const Weak<LilyPadController> game = FindInScene<LilyPadController>();
    while (!game->readyToStart) World::Step();
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    World::Step();
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
    timer.Restart();
    for (int frame = 0; frame < 3600; ++frame) {
      PointAt(game->AimX());
      timer.Frame([&] { World::Step(); });
    }
    jumps = game->Model().distance;
    state.SetIterationTime(timer.Seconds());
  }
  Physics::SetGravity(Physics::kDefaultGravity);
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["jumps"] = jumps;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("LilyPad/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::LilyPad
