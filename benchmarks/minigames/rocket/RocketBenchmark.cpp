#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/rocket/GameMain.h"
#include "minigames/rocket/Pieces.h"
#include "tools/content/TestContent.h"

namespace pelluna::Zoomjet {
namespace {

using namespace input_event;

/// The world x of the highest platform that the rocket can still come down on, going across at five units a second.
std::optional<float> Target(const GameMain& game) {
  const Vector3 p = game.Rocket()->Object()->Position();
  const Vector3 v = game.Rocket()->GetVelocity();
  std::optional<Vector3> best;
  for (const Weak<ZoomyPlatform>& platform : game.Platforms()) {
    if (!platform || platform->Expired()) continue;
    const Vector3 at = platform->GetPosition();
    const float drop = p.y - at.y;
    const float under = v.y * v.y + 2 * 9.81f * drop;
    if (under < 0 || drop < -12 || drop > 12) continue;
    const float fall = (v.y + std::sqrt(under)) / 9.81f;
    if (std::abs(at.x - p.x) > 5 * fall || (best && at.y < best->y)) continue;
    best = at;
  }
  if (!best) return std::nullopt;
  return best->x;
}

// The busiest minute of the rocket jumper's real scene: after the launch, a player who holds a finger over the
// highest platform that the rocket can still come down on, and spends stored boosts with quick taps when it falls
// fast, so that it bounces up through the rows for the whole minute while the platforms far below are taken away.
// An iteration is one minute of frames (3,600) with the scene's physics; drawing is left out.
void BusiestMinute(benchmark::State& state) {
  TestContent sources;
  FrameClock timer;
  int height = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rocket/Rocket}"));
    World::Step();
    World::Step();
    const Weak<GameMain> game = FindInScene<GameMain>();
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    World::Step();
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
    World::Step();
    timer.Restart();
    bool held = false;
    int tapping = 0;
    for (int frame = 0; frame < 3600; ++frame) {
      const std::optional<float> x = Target(*game);
      const Vector3 rocket = game->Rocket()->Object()->Position();
      if (tapping > 0) {
        // A quick tap: up, down and up again, one a frame.
        Input::Post(MouseButtonChanged{MouseButton::Left, tapping == 2});
        held = tapping == 2;
        --tapping;
      } else if (game->Rocket()->GetVelocity().y < -8 && game->Model().BoostFuel() > 0) {
        tapping = 3;
        Input::Post(MouseButtonChanged{MouseButton::Left, false});
        held = false;
      } else if (x) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint({*x, rocket.y, rocket.z});
        Input::Post(MouseMoved{{screen.x, screen.y}});
        if (!held) Input::Post(MouseButtonChanged{MouseButton::Left, true});
        held = true;
      } else if (held) {
        Input::Post(MouseButtonChanged{MouseButton::Left, false});
        held = false;
      }
      timer.Frame([&] { World::Step(); });
    }
    if (held) Input::Post(MouseButtonChanged{MouseButton::Left, false});
    World::Step();
    height = game->GetLevel();
    state.SetIterationTime(timer.Seconds());
  }
  Input::SetMouseActsAsTouch(false);
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["height"] = height;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Rocket/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::Zoomjet
