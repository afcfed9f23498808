#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/minigames/support/FrameClock.h"
#include "minigames/candyrunner/model/CandyRun.h"

namespace pelluna::SweetDash {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Whether something worth a jump lies just ahead: an enemy to clear or a star to reach.
bool WorthAJump(const CandyRun& run) {
  return std::ranges::any_of(run.Items(), [&](const auto& item) {
    const float ahead = item->position.x - run.hero.x;
    return (item->IsEnemy() || item->big) && ahead > 1 && ahead < 3;
  });
}

// The busiest minute of the candy runner's rules: a god-mode runner never slows down, so that the world keeps being
// built ahead and culled behind at full speed, with every candy, bird and mouse of the pieces on screen. An iteration
// is one minute of frames; only the game's own work is timed, not the player's look-ahead.
void BusiestMinute(benchmark::State& state) {
  FrameClock timer;
  int points = 0, items = 0;
  for (auto _ : state) {
    // In the scene's metres, one to a unit, which the spawn points of the game's own pieces count.
    Tuning constant;
    constant._1_DISTANCE_RATIO = 1;
    constant.DISTANCE_SIGN_REPLAY = 1;
    constant.isGod = true;
    CandyRun run(Resources::BuiltIn(), constant);
    run.random.Seed(1);
    timer.Restart();
    timer.Add([&] {
      run.StartGame();
      run.Press();
      run.speed.x = constant.MAX_HERO_X_SPEED;
    });
    for (int frame = 0; frame < 3600 && !run.Ended(); ++frame) {
      const bool press = run.state == CandyRun::RUN && WorthAJump(run);
      timer.Frame([&] {
        if (press) run.Press();
        run.Tick(kFrame);
        run.Release();
      });
      items = std::max(items, static_cast<int>(run.Items().size()));
    }
    points = run.GetPoints();
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["points"] = points;
  state.counters["most_items"] = items;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Candy/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(20)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::SweetDash
