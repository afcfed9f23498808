#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "benchmarks/minigames/support/FrameClock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/Obstacles.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/adventure/Platforms.h"
#include "minigames/adventure/Weather.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::PinselAdventure {
namespace {

/// The stormy last level, three times over, with lives enough for the minute.
std::string StormyLevels() {
  std::ifstream file("content/delivered/games/adventure/AdventureLevels.json");
  std::stringstream text;
  text << file.rdbuf();
  LevelsData data = *LevelsData::FromJson(text.str());
  const LevelData stormy = data.levels.back();
  data.levels = {stormy, stormy, stormy};
  data.lives = 255;
  return data.ToString();
}

/// The strength of a jump at 45 degrees that comes down `dx` further on and `dy` higher, as the rules launch it.
float StrengthFor(const PinselController& pinsel, float dx, float dy) {
  const float mass = pinsel.rigidbody()->Mass(), g = -Physics::Gravity().y * 2.5f;
  float best = 0, error = 1e9f;
  for (float s = 0; s <= 1.0001f; s += 0.01f) {
    const Vector3 v = pinsel.Model().LaunchAt(45, s).impulse / mass;
    const float disc = v.y * v.y - 2 * g * dy;
    if (disc < 0) continue;
    const float miss = std::abs(v.x * (v.y + std::sqrt(disc)) / g - dx);
    if (miss < error) error = miss, best = s;
  }
  return best;
}

/// The next platform ahead that stands, or none.
Weak<AbsPlatform> Ahead(GameController& game, float x) {
  Weak<AbsPlatform> next;
  for (const auto& element : game.level()->Elements()) {
    const Weak<AbsPlatform> platform = element.As<AbsPlatform>();
    if (!platform || !platform->Object()->IsActive() || platform.Is<TreePlatform>()) continue;
    const float at = platform->Object()->Position().x;
    if (at > x + 1 && (!next || at < next->Object()->Position().x)) next = platform;
  }
  return next;
}

// The busiest minute of the adventure: its stormy level, where bees come every three to six seconds, rain falls
// through its pool of 400 drops every eight to twelve, and the wind changes, played on the scene's physics by a bot
// that jumps on to the next platform as soon as it has landed. An iteration is one minute of frames of the whole
// scene but its drawing; the bot's aim is not timed.
void BusiestMinute(benchmark::State& state) {
  TestContent sources;
  const std::string levels = StormyLevels();
  FrameClock timer;
  int rains = 0, bees = 0, jumps = 0, falls = 0;
  for (auto _ : state) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/adventure/Adventure}"));
    World::Step();
    const Weak<GameController> game = FindInScene<GameController>();
    const Ref<FakeGameHost> host = New<FakeGameHost>();
    host->seed = 4;
    host->configuration = levels;
    host->Start(*game);
    game->LoadDone(true);
    const Weak<RainController> rain = game->rain();
    const Weak<BeeController> hive = game->level()->bee();
    bool raining = false, preparing = false;
    timer.Restart();
    for (int frame = 0; frame < 3600; ++frame) {
      const Weak<PinselController> pinsel = game->player();
      if (preparing) {
        preparing = false;
        const Vector3 at = pinsel->Object()->Position();
        if (const Weak<AbsPlatform> next = Ahead(*game, at.x)) {
          const Vector3 top = next->colliderTopPosition();
          pinsel->Jump(45, StrengthFor(*pinsel, next->Object()->Position().x - at.x, top.y - at.y));
          ++jumps;
        }
      } else if (game->Run().inputEnabled && pinsel->canJump() && pinsel->state() != PinselStateEnum::Landing &&
                 pinsel->state() != PinselStateEnum::JumpPrep) {
        pinsel->PrepJump();
        preparing = true;
      }
      timer.Frame([&] { World::Step(); });
      if (rain->isRaining() && !std::exchange(raining, true)) ++rains;
      if (!rain->isRaining()) raining = false;
      bees = std::max(bees, hive->Flying());
      falls = 255 - game->lives();
    }
    state.SetIterationTime(timer.Seconds());
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["worst_frame_us"] = timer.WorstMicroseconds();
  state.counters["rains"] = rains / runs;
  state.counters["jumps"] = jumps / runs;
  state.counters["most_bees"] = bees;
  state.counters["falls"] = falls;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Adventure/BusiestMinute", BusiestMinute)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna::PinselAdventure
