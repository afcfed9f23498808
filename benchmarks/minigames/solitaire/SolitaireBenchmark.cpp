#include <benchmark/benchmark.h>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/solitaire/view/DanceIniter.h"
#include "minigames/solitaire/view/StageManager.h"
#include "tests/minigames/solitaire/support/WinningSteps.h"
#include "tools/content/TestContent.h"

namespace pelluna::Solitaire {
namespace {

// The busiest minute of the three-peaks game's real scene: a player who knows the way to win each deal and takes each
// step of it as soon as the table takes one, once the deal is laid out: a play every quarter of a second, since a
// played card settles for 0.2 s, and a draw every tenth, so that cards fly, turn and glide and points pop up one after
// another, and who watches every card dance of 52 cards to its end. A deal that cannot be won is played by the card
// that fits, else by a draw. An iteration is one minute of frames (3,600) of the scene's update, drawing left out; the
// search for the way is outside the time.
void BusiestMinute(benchmark::State& state) {
  TestContent sources;
  FrameClock timer;
  int dances = 0, actions = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/solitaire/Solitaire}"));
    World::Step();
    const Weak<StageManager> game = FindInScene<StageManager>();
    const Weak<DanceIniter> dance = FindInScene<DanceIniter>(Inactive::Include);
    timer.Restart();
    dances = actions = 0;
    bool wasDancing = false;
    std::vector<Card> dealt;
    std::vector<int> steps;
    size_t next = 0;
    int wait = 0;
    for (int frame = 0; frame < 3600; ++frame) {
      ManagerLogic& logic = game->logic;
      if (logic.peaks.Dealt() != dealt) {
        dealt = logic.peaks.Dealt();
        steps = WinningSteps(dealt);
        next = 0;
      }
      if (--wait <= 0 && !game->Dealing() && !logic.isGameOver && !logic.exited) {
        const int hint = logic.peaks.Hint();
        const int step = next < steps.size() ? steps[next++] : hint;
        if (step >= 0)
          game->Tap(step);
        else
          game->OnPressMoveCard();
        wait = step >= 0 ? 15 : 6;
        ++actions;
      }
      if (dance->Showing() && !wasDancing) ++dances;
      wasDancing = dance->Showing();
      timer.Frame([&] { World::Step(); });
    }
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["dances"] = dances;
  state.counters["actions"] = actions;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Solitaire/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::Solitaire
