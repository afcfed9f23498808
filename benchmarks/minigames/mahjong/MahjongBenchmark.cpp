#include <benchmark/benchmark.h>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/mahjong/view/GameController.h"
#include "tools/content/TestContent.h"

namespace pelluna::Mahjong {
namespace {

// The busiest minute of the real scene: the classic layout's 144 tiles, and a player who takes the hinted pair twice a
// second, so that two tiles are always bursting into parts that fall under physics while the points float up, and
// who clears a board within the minute, which lays out the next. An iteration is one minute of frames (3,600), drawing
// left out.
void BusiestMinute(benchmark::State& state) {
  TestContent sources;
  FrameClock timer;
  int pairs = 0, level = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/mahjong/Mahjong}"));
    World::Step();
    const Weak<GameController> view = FindInScene<GameController>();
    view->game.board.random.Seed(6);  // a deal that its hints clear
    view->SelectClassicMode();
    Game& game = view->game;
    timer.Restart();
    pairs = 0;
    for (int frame = 0; frame < 3600; ++frame) {
      if (frame % 30 == 0 && game.board.touchable && game.board.FindHint(false)) {
        Piece* a = game.board.Hints().obj1;
        Piece* b = game.board.Hints().obj2;
        game.Click(a);
        game.Click(b);
        ++pairs;
      }
      timer.Frame([&] { World::Step(); });
    }
    level = game.Record().level;
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["pairs"] = pairs;
  state.counters["level"] = level;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Mahjong/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::Mahjong
