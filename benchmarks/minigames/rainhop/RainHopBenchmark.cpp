#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/rainhop/LevelController.h"
#include "minigames/rainhop/model/Pond.h"
#include "tests/minigames/rainhop/support/Hops.h"
#include "tools/content/TestContent.h"

namespace pelluna::RainHop {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Hops toward the nearest stand ahead that a hop reaches: the aim and the power that land nearest its middle.
bool HopAhead(Pond& pond) {
  const Point at = pond.frog.position;
  std::vector<const Piece*> ahead;
  for (const auto& piece : pond.pieces) {
    const bool stand = piece->kind == Piece::Rock || piece->kind == Piece::Lily || piece->kind == Piece::Log ||
                       piece->kind == Piece::Finish || (piece->kind == Piece::Mushroom && piece->stage < 2);
    if (stand && !piece->gone && piece->x > at.x + 1) ahead.push_back(piece.get());
  }
  std::sort(ahead.begin(), ahead.end(), [](const Piece* a, const Piece* b) { return a->x < b->x; });
  for (const Piece* target : ahead) {
    if (HopTo(pond, *target, 2, 0.01f)) return true;
  }
  return false;
}

// The busiest minute of the rain-hop rules: the fourth level, where bees come every four seconds and a rain may come
// at every check, played by a frog that hops on as soon as it lands. An iteration is one minute of frames; only the
// game's own work is timed, not the player's look-ahead.
void BusiestMinute(benchmark::State& state) {
  FrameClock timer;
  int rains = 0, bees = 0;
  for (auto _ : state) {
    Pond pond;
    pond.random.Seed(3);
    pond.onSound = [&](const std::string& name) { rains += name == "darkening_rainclouds" || name == "rain_downpour"; };
    pond.StartGame();
    pond.constants.levelID = 3;
    pond.StartGameAgain();
    timer.Restart();
    for (int frame = 0; frame < 3600; ++frame) {
      if (pond.playing && pond.frog.canJump && !pond.frog.jumping && pond.frog.standing) HopAhead(pond);
      timer.Frame([&] { pond.Frame(kFrame); });
    }
    bees = static_cast<int>(std::count_if(pond.pieces.begin(), pond.pieces.end(),
                                          [](const auto& piece) { return piece->kind == Piece::Bee; }));
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["rains"] = rains / static_cast<double>(state.iterations());
  state.counters["bees_alive"] = bees;
}

// The same minute in the game's real scene: the frog flies on its body through the 2D physics, and a rain comes again
// as soon as the last one has cleared, so that drops keep falling and the water keeps rising and sinking. An iteration
// is one minute of frames (3,600), drawing left out.
void BusiestSceneMinute(benchmark::State& state) {
  TestContent sources;
  FrameClock timer;
  int hops = 0, rains = 0, drownings = 0, standing = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rainhop/RainHop}"));
    World::Step();
    const Weak<LevelController> game = FindInScene<LevelController>();
    Pond& pond = game->Model();
    game->StartGame();
    World::Step();
    pond.GameOverLevel();
    pond.constants.levelID = 3;
    game->StartGame();
    timer.Restart();
    for (int frame = 0; frame < 3600; ++frame) {
      if (pond.playing && !pond.isRain && !pond.DarkSky()) {
        pond.StartRain();
        ++rains;
      }
      // The frog never runs out of lives, so that the whole minute is played.
      if (pond.constants.lives < 5) {
        drownings += 5 - pond.constants.lives;
        pond.constants.lives = 5;
      }
      // Like a player, it takes a moment on each stand before it hops on, so that the stand is its point to come back
      // to.
      standing = pond.frog.standing ? standing + 1 : 0;
      if (pond.playing && pond.frog.canJump && !pond.frog.jumping && standing > 6) hops += HopAhead(pond);
      timer.Frame([&] { World::Step(); });
    }
    state.SetIterationTime(timer.Seconds());
  }
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["hops"] = hops / static_cast<double>(state.iterations());
  state.counters["rains"] = rains / static_cast<double>(state.iterations());
  state.counters["drownings"] = drownings / static_cast<double>(state.iterations());
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("RainHop/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(20)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RainHop/BusiestSceneMinute", BusiestSceneMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::RainHop
