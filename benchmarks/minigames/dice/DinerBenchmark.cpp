#include <benchmark/benchmark.h>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/dice/view/CafeRollManager.h"
#include "tools/content/TestContent.h"

namespace pelluna::Dice {
namespace {

// The busiest minute of the diner's real scene: a player who throws again whenever a roll is left, so that the dice
// are nearly always tumbling on their bodies, and scores the first open slot when none is. An iteration is one
// minute of frames (3,600) with the scene's physics, reading and sheet, drawing left out.
void BusiestMinute(benchmark::State& state) {
  TestContent sources;
  FrameClock timer;
  int rolls = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/dice/DiceDiner}"));
    World::Step();
    const Weak<CafeRollManager> game = FindInScene<CafeRollManager>();
    Diner& diner = game->diner;
    timer.Restart();
    rolls = 0;
    for (int frame = 0; frame < 3600; ++frame) {
      if (!diner.rolling && !diner.Ended()) {
        if (diner.rollCount > 0) {
          game->RollDice();
          ++rolls;
        } else {
          for (int slot = 0; slot < kSlots; ++slot)
            if (!diner.sheet.IsLocked(Slot(slot))) {
              diner.WaitAndRoll(Slot(slot));
              break;
            }
        }
      }
      timer.Frame([&] { World::Step(); });
    }
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["rolls"] = rolls;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Dice/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::Dice
