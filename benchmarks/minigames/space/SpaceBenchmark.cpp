#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/minigames/support/FrameClock.h"
#include "minigames/space/model/SpaceRun.h"

namespace pelluna::StarPlunder {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Whether a jump from where the hero stands now would reach the next item.
bool JumpReaches(const SpaceRun& run) {
  const auto& chains = run.items();
  const int next = run.CurrentIndex() + 1;
  const Vector2 centre = SpaceRun::World(*chains[run.CurrentIndex()]->gravity);
  const Vector2 target = SpaceRun::World(*chains[next]->gravity);
  const float reach = chains[next]->gravity->radius() / 50 + SpaceRun::HERO_RADIUS;
  const Vector2 out = run.HeroPosition() - centre;
  Vector2 p = run.HeroPosition(), v = out * (16 / std::sqrt(out.x * out.x + out.y * out.y));
  const float scaled = kFrame * run.TimeScale();
  for (int step = 0; step < 600 && target.y - p.y <= 10; ++step) {
    v.y -= scaled * 22;
    p = p + v * scaled;
    const Vector2 d = p - target;
    if (d.x * d.x + d.y * d.y < reach * reach * 0.8f) return true;
  }
  return false;
}

// The busiest minute of the space hop's rules: a player who never misses, so that the route keeps growing, bottles
// keep falling and combos keep counting. An iteration is one minute of frames; only the game's own work is timed, not
// the player's look-ahead.
void BusiestMinute(benchmark::State& state) {
  FrameClock timer;
  int bottles = 0;
  for (auto _ : state) {
    ChainGenerator generator({}, 1);
    SpaceRun run(generator);
    timer.Restart();
    timer.Add([&] { run.StartGame(nullptr, false); });
    for (int frame = 0; frame < 3600 && run.InGame(); ++frame) {
      const bool tap = run.HeroFlight() == SpaceRun::Flight::Standing && JumpReaches(run);
      timer.Frame([&] {
        if (tap) run.Tap();
        run.Tick(kFrame);
      });
    }
    bottles = run.CountBottle();
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["bottles"] = bottles;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Space/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(20)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::StarPlunder
