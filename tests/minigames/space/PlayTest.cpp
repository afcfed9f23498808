#include <gtest/gtest.h>

#include <cmath>

#include "minigames/space/model/SpaceRun.h"
#include "tests/minigames/space/Bot.h"

namespace pelluna::StarPlunder {
namespace {

TEST(SpacePlayTest, ABotHopsAlongTheRouteCollectsCombosAndFallsAtTheEnd) {
  for (int64_t seed : {1, 7}) {
    ChainGenerator generator({}, seed);
    SpaceRun run(generator);
    int ends = 0;
    run.onEnd = [&] { ++ends; };
    run.StartGame(nullptr, false);
    Bot bot(run);
    bot.Play(25);
    EXPECT_FALSE(run.InGame()) << seed;
    EXPECT_EQ(ends, 1) << seed;
    EXPECT_GE(bot.landings, 25) << seed;
    EXPECT_GT(run.CountBottle(), 40) << seed;
    EXPECT_GE(run.MaxCombo(), 3) << seed;
    EXPECT_GT(run.Score(), 500) << seed;
    EXPECT_EQ(run.Exit(), 1);
    EXPECT_EQ(run.Level(), 0);
    EXPECT_GT(static_cast<int>(run.items().size()), run.CurrentIndex() + 5);
  }
}

TEST(SpacePlayTest, AMissedGunShotEndsTheGameToo) {
  ChainGenerator generator({}, 3);
  SpaceRun run(generator);
  run.StartGame(nullptr, false);
  Bot bot(run);
  // Hop until the hero sits in a gun, then take the gun's target away: the shot misses and must still end the game.
  for (int frame = 0; frame < 60 * 900 && run.HeroFlight() != SpaceRun::Flight::Seated; ++frame) {
    if (run.HeroFlight() == SpaceRun::Flight::Standing && bot.JumpReaches()) run.Tap();
    run.Tick(kFrame);
  }
  ASSERT_EQ(run.HeroFlight(), SpaceRun::Flight::Seated);
  const auto& target = run.items()[run.CurrentIndex() + 1];
  target->gravity = std::make_shared<GunSettings>(target->gravity->x(), target->gravity->y() - 100000, 0);
  for (int frame = 0; frame < 60 * 60 && run.InGame(); ++frame) run.Tick(kFrame);
  EXPECT_FALSE(run.InGame());
  EXPECT_TRUE(run.GameEnded());
}

TEST(SpacePlayTest, OnlyTheLandingOfAGunShotKeepsTheCombo) {
  ChainGenerator generator({}, 3);
  SpaceRun run(generator);
  run.StartGame(nullptr, false);
  Bot bot(run);
  for (int frame = 0; frame < 60 * 900 && run.HeroFlight() != SpaceRun::Flight::GunShot; ++frame) {
    if (run.HeroFlight() == SpaceRun::Flight::Standing && bot.JumpReaches()) run.Tap();
    run.Tick(kFrame);
  }
  ASSERT_EQ(run.HeroFlight(), SpaceRun::Flight::GunShot);
  const int gun = run.CurrentIndex();
  // A whole stretch taken far ahead makes a combo; the shot's target keeps a bottle nobody took.
  auto& far = *run.items()[gun + 6];
  far.bottles = {std::make_shared<BottleSettings>("Bottle1", 1000, 0, 0, Tuning()),
                 std::make_shared<BottleSettings>("Bottle1", 1000, 0, 0, Tuning())};
  for (const auto& bottle : far.bottles) bottle->chain = &far;
  const int before = run.ComboCount();
  for (const auto& bottle : std::vector(far.bottles)) run.Collision(bottle);
  ASSERT_EQ(run.ComboCount(), before + 2);
  auto& target = *run.items()[gun + 1];
  target.bottles = {std::make_shared<BottleSettings>("Bottle1", 100000, 0, 0, Tuning())};
  target.bottles[0]->chain = &target;
  for (int frame = 0; frame < 60 * 10 && run.IsFly(); ++frame) run.Tick(kFrame);
  ASSERT_EQ(run.HeroFlight(), SpaceRun::Flight::Standing);
  EXPECT_GE(run.ComboCount(), before + 2);  // more, when the shot takes a stretch on its way
  // The next hop is a planet's own: landing where a bottle was left breaks the combo.
  auto& next = *run.items()[run.CurrentIndex() + 1];
  next.bottles = {std::make_shared<BottleSettings>("Bottle1", 100000, 0, 0, Tuning())};
  next.bottles[0]->chain = &next;
  const int from = run.CurrentIndex();
  for (int frame = 0; frame < 60 * 60 && run.InGame() && run.CurrentIndex() == from; ++frame) {
    if (run.HeroFlight() == SpaceRun::Flight::Standing && bot.JumpReaches()) run.Tap();
    run.Tick(kFrame);
  }
  ASSERT_TRUE(run.InGame());
  EXPECT_EQ(run.ComboCount(), 0);
}

struct Rules : ::testing::Test {
  Rules() : run(generator) {
    run.onCombo = [&] { ++combos; };
    run.onSpeed = [&] { ++speeds; };
    run.StartGame(nullptr, false);
    run.Tap();  // in flight, so that bottles count
  }
  /// A chain of `count` bottles of `kind` hung on the route's second chain.
  std::vector<std::shared_ptr<BottleSettings>> Bottles(int chain, int count, const std::string& kind = "Bottle1") {
    auto& setting = *run.items()[chain];
    setting.bottles.clear();
    for (int k = 0; k < count; ++k) {
      setting.bottles.push_back(std::make_shared<BottleSettings>(kind, 1000, 0, 0, Tuning()));
      setting.bottles.back()->chain = &setting;
    }
    return setting.bottles;
  }
  void HitAll(const std::vector<std::shared_ptr<BottleSettings>>& bottles) {
    for (const auto& bottle : bottles) run.Collision(bottle);
  }
  ChainGenerator generator{{}, 5};
  SpaceRun run;
  int combos = 0, speeds = 0;
};

TEST_F(Rules, TakingAllOfAStretchScoresItsSumOnTopAndSevenOrMoreScoreDouble) {
  auto three = Bottles(1, 3, "Bottle2");
  run.Collision(three[0]);
  run.Collision(three[1]);
  EXPECT_EQ(run.Score(), 30);
  EXPECT_EQ(run.ComboCount(), 0);
  run.Collision(three[2]);
  EXPECT_EQ(run.Score(), 45 + 45);
  EXPECT_EQ(run.ComboCount(), 3);
  // Hitting a bottle twice counts it once.
  run.Collision(three[2]);
  EXPECT_EQ(run.Score(), 90);

  HitAll(Bottles(2, 7, "Bottle1"));
  EXPECT_EQ(run.Score(), 90 + 35 + 2 * 35);
  EXPECT_EQ(run.ComboCount(), 10);
  EXPECT_EQ(run.CountBottle(), 10);

  // One ordinary bottle alone is no combo.
  HitAll(Bottles(3, 1));
  EXPECT_EQ(run.ComboCount(), 10);
}

TEST_F(Rules, AComboThatCrossesTwoThresholdsSetsTheHigherLevelAndScoresAtTheOldOne) {
  HitAll(Bottles(1, 25));
  EXPECT_EQ(run.SpeedGame(), 0);
  const int before = run.Score();
  speeds = 0;
  HitAll(Bottles(2, 40));
  EXPECT_EQ(run.ComboCount(), 65);
  EXPECT_EQ(run.SpeedGame(), 2);
  EXPECT_EQ(speeds, 1);
  EXPECT_FLOAT_EQ(run.SpeedRotate(), 1.12f);
  EXPECT_EQ(run.Score(), before + 40 * 5 + 2 * 200 * 1);
}

TEST_F(Rules, TheBossBottleMakesEveryLaterHitOfItsChainAComboAndSlowsTime) {
  auto chain = Bottles(1, 3, "BottleCoin");
  chain.insert(chain.begin(), std::make_shared<BottleSettings>("UFO", 1000, 0, 0, Tuning()));
  chain.front()->chain = chain[1]->chain;
  run.items()[1]->bottles = chain;
  run.Collision(chain[0]);
  EXPECT_EQ(run.ComboCount(), 1);
  EXPECT_EQ(run.Score(), 100 + 100);
  run.Collision(chain[1]);
  EXPECT_EQ(run.ComboCount(), 3);
  EXPECT_EQ(run.Score(), 200 + 20 + 120);
  run.Tick(kFrame);
  EXPECT_LT(run.TimeScale(), 1);
}

TEST_F(Rules, AFrameRunsAtTheTimeScaleInForceWhenItBeganAndAChangeTakesTheNext) {
  // The engine measures a frame's game time at the scale of its start, so a change that a frame makes, into slow
  // motion, out of it or with the speed bonus of a hit, counts from the next one on, for the run as for the camera.
  auto chain = Bottles(1, 1, "UFO");
  run.Collision(chain[0]);
  std::vector<float> scales;
  for (int frame = 0; frame < 90; ++frame) {
    const float scale = run.TimeScale(), before = run.LevelTime();
    scales.push_back(scale);
    run.Tick(kFrame);
    EXPECT_NEAR(run.LevelTime() - before, kFrame * scale, 1e-6f) << frame;
  }
  EXPECT_EQ(scales.front(), 1);
  EXPECT_LT(*std::min_element(scales.begin(), scales.end()), 0.5f);
  EXPECT_FLOAT_EQ(scales.back(), run.SpeedBonus());
}

TEST_F(Rules, TheComboLapsesOnlyOnTheGroundAndResetsTheSpeedOnlyWhenItHadRaisedIt) {
  run.Collision(1, SpaceRun::World(*run.items()[1]->gravity));  // ignored: too close to the start
  EXPECT_TRUE(run.IsFly());
  for (int chain : {1, 2}) {
    HitAll(Bottles(chain, chain == 1 ? 45 : 1));
    // Airborne, the timer stands still.
    const float timer = run.ComboTimer();
    run.Tick(kFrame);
    EXPECT_EQ(run.ComboTimer(), timer);
  }
  EXPECT_EQ(run.SpeedGame(), 1);
  for (int frame = 0; frame < 60 && run.IsFly(); ++frame) run.Tick(kFrame);
  if (run.IsFly()) run.Collision(1, SpaceRun::World(*run.items()[1]->gravity));
  ASSERT_FALSE(run.IsFly());
  // The landing itself broke the combo: the stretch of chain 1 had been taken but this chain's bottles count.
  speeds = 0;
  for (int frame = 0; frame < 60 * 60 && run.ComboCount() > 0; ++frame) run.Tick(kFrame);
  EXPECT_EQ(run.ComboCount(), 0);
  EXPECT_EQ(run.SpeedGame(), 0);
}

TEST_F(Rules, ASecondStartCanEndAgainAndDoesNotGrowTheTables) {
  const auto levels = generator.levels().size();
  run.EndGame(true);
  EXPECT_EQ(run.Exit(), 2);
  int ends = 0;
  run.onEnd = [&] { ++ends; };
  run.StartGame(nullptr, false);
  EXPECT_EQ(generator.levels().size(), levels);
  EXPECT_EQ(run.Score(), 0);
  run.EndGame();
  run.EndGame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(run.Exit(), 1);
}

TEST_F(Rules, TheCloseButtonAfterAFallStillReportsTheGameAsLeft) {
  int ends = 0;
  run.onEnd = [&] { ++ends; };
  run.EndGame();
  EXPECT_EQ(run.Exit(), 1);
  run.EndGame(true);
  EXPECT_EQ(run.Exit(), 2);
  EXPECT_EQ(ends, 1);
}

// The planets go on turning once the game has ended, and a hero in flight flies on, but nothing he passes counts.
TEST_F(Rules, AfterTheEndThePlanetsTurnAndTheHeroFliesOnWithoutLandingOrCollecting) {
  run.EndGame(true);
  const Vector2 from = run.HeroPosition();
  const float turn = run.PlanetAngle(0);
  auto bottles = Bottles(1, 2);
  int landings = 0;
  run.onLand = [&](int, Vector2) { ++landings; };
  run.Collision(bottles[0]);
  for (int frame = 0; frame < 120; ++frame) run.Tick(kFrame);
  EXPECT_NE(run.PlanetAngle(0), turn);
  EXPECT_TRUE(run.IsFly());
  EXPECT_LT(run.HeroPosition().y, from.y - 1);
  EXPECT_FALSE(bottles[0]->hit());
  EXPECT_EQ(landings, 0);
  EXPECT_EQ(run.Score(), 0);
  // On his planet he turns with it.
  run.StartGame(nullptr, false);
  run.EndGame(true);
  const Vector2 standing = run.HeroPosition();
  for (int frame = 0; frame < 30; ++frame) run.Tick(kFrame);
  EXPECT_GT(std::abs(run.HeroPosition().x - standing.x), 0.01f);
}

TEST_F(Rules, TheComboLabelFloatsADesignOffsetAwayInWorldUnits) {
  std::vector<SpaceRun::Combo> labels;
  run.onComboLabel = [&](const SpaceRun::Combo& combo) { labels.push_back(combo); };
  HitAll(Bottles(1, 2));
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_FLOAT_EQ(labels[0].labelAt.x, 1000.0f / 50 + 1.6f);
  EXPECT_FLOAT_EQ(labels[0].labelAt.y, -1.0f);
  EXPECT_EQ(labels[0].sum, 10);
}

TEST(SpacePlayTest, TheAimOfAJumpForetellsWhereItLands) {
  for (int64_t seed : {2, 9}) {
    SCOPED_TRACE(seed);
    ChainGenerator generator({}, seed);
    SpaceRun run(generator);
    std::vector<int> landings;
    run.onLand = [&](int index, Vector2) {
      if (index >= 0) landings.push_back(index);
    };
    run.StartGame(nullptr, false);
    // At the best moment of each planet the jump takes every bottle on the way and lands on the next item, so the
    // combo grows by each stretch; a gun fires by itself.
    int hops = 0;
    for (int frame = 0; frame < 60 * 300 && hops < 12; ++frame) {
      const auto now = run.AimOfJump(), later = run.AimOfJump(kFrame);
      const int next = run.CurrentIndex() + 1;
      if (now && now->landsOn == next && now->bottleMargin > 0 &&
          (later->landsOn != next || later->bottleMargin <= now->bottleMargin)) {
        const int from = run.CurrentIndex();
        const int bottles = run.CountBottle();
        int way = 0;
        for (const auto& bottle : run.items()[next]->bottles) way += !bottle->hit();
        run.Tap();
        for (int step = 0; step < 60 * 10 && run.IsFly(); ++step) run.Tick(kFrame);
        ASSERT_FALSE(landings.empty());
        EXPECT_EQ(landings.back(), from + 1) << "hop " << hops;
        EXPECT_GE(run.CountBottle() - bottles, way) << "hop " << hops;
        ++hops;
      }
      run.Tick(kFrame);
    }
    ASSERT_EQ(hops, 12);
    ASSERT_TRUE(run.InGame());
    // A jump that the aim says lands nowhere ends the game.
    for (int frame = 0; frame < 60 * 60 && run.InGame(); ++frame) {
      const auto now = run.AimOfJump();
      if (now && !now->landsOn) run.Tap();
      run.Tick(kFrame);
    }
    EXPECT_FALSE(run.InGame());
  }
}

TEST(SpacePlayTest, EachStartLandsTheHeroOnTopOfTheFirstPlanet) {
  ChainGenerator generator({}, 4);
  SpaceRun run(generator);
  std::vector<std::string> sounds;
  std::vector<Vector2> landings;
  run.onSound = [&](const std::string& name) { sounds.push_back(name); };
  run.onLand = [&](int index, Vector2) {
    EXPECT_EQ(index, 0);
    landings.push_back(run.HeroPosition() - SpaceRun::World(*run.items()[0]->gravity));
  };
  for (int start = 1; start <= 2; ++start) {
    run.StartGame(nullptr, start == 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Landing"), start);
    ASSERT_EQ(landings.size(), static_cast<size_t>(start));
    EXPECT_NEAR(landings.back().x, 0, 1e-5f);
    EXPECT_NEAR(landings.back().y, run.items()[0]->gravity->radius() / SpaceRun::kScale, 1e-5f);
  }
}

TEST(SpacePlayTest, TheFirstPlanetTurnsTheHeroWithItFromTheFirstFrame) {
  for (const bool help : {true, false}) {
    ChainGenerator generator({}, 4);
    SpaceRun run(generator);
    run.StartGame(nullptr, help);
    const Vector2 centre = SpaceRun::World(*run.items()[0]->gravity);
    const float radius = run.items()[0]->gravity->radius() / SpaceRun::kScale;
    const auto degrees = [&] {
      const Vector2 out = run.HeroPosition() - centre;
      EXPECT_NEAR(std::hypot(out.x, out.y), radius, 1e-4f) << help;
      return std::atan2(out.y, out.x) * 57.295776f;
    };
    // From the top, turned 25 degrees with the planet, before any frame has passed.
    EXPECT_NEAR(degrees(), 65, 1e-3f) << help;
    const auto& planet = static_cast<const PlanetSettings&>(*run.items()[0]->gravity);
    run.Tick(kFrame);
    EXPECT_NEAR(degrees(), 65 - planet.speed_rotation() * kFrame / 0.016f, 1e-3f) << help;
    EXPECT_NEAR(run.PlanetAngle(0) + 90, degrees(), 1e-3f) << help << ": he turns as his planet does";
    // A tap at once jumps from where he is drawn, straight out from the centre.
    run.StartGame(nullptr, help);
    run.Tap();
    const Vector2 v = run.HeroVelocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * 57.295776f, 65, 1e-3f) << help;
  }
}

TEST(SpacePlayTest, PlanetsStartTurnedALittleByTheSeedAndTheFirstUnderTheHero) {
  const auto turns = [](int64_t seed) {
    ChainGenerator generator({}, seed);
    SpaceRun run(generator);
    run.StartGame(nullptr, false);
    std::vector<float> angles;
    for (int k = 0; k < static_cast<int>(run.items().size()); ++k) angles.push_back(run.PlanetAngle(k));
    EXPECT_EQ(angles[0], -25) << "the first planet turns the hero a little away from the next";
    bool differ = false;
    for (size_t k = 1; k < angles.size(); ++k) {
      if (run.items()[k]->gravity->type() == Settings::GUN) {
        EXPECT_EQ(angles[k], 0) << k;
        continue;
      }
      EXPECT_GE(angles[k], 0) << k;
      EXPECT_LE(angles[k], Tuning().TWO_PI) << k << ": degrees, not a whole turn";
      differ = differ || angles[k] != angles[1];
    }
    EXPECT_TRUE(differ);
    return angles;
  };
  EXPECT_EQ(turns(4), turns(4));
  EXPECT_NE(turns(4), turns(5));
}

TEST(SpaceHeroTest, TapsJumpOnceMoreInAJumpAndNeverInAGun) {
  ChainGenerator generator({}, 2);
  SpaceRun run(generator);
  run.StartGame(nullptr, false);
  const Vector2 centre = SpaceRun::World(*run.items()[0]->gravity);
  run.Tick(kFrame);
  const Vector2 out = run.HeroPosition() - centre;
  run.Tap();
  // Straight out from the centre through the hero, at the jump speed.
  EXPECT_NEAR(run.HeroVelocity().x * out.y - run.HeroVelocity().y * out.x, 0, 1e-3);
  EXPECT_NEAR(std::hypot(run.HeroVelocity().x, run.HeroVelocity().y), 16, 1e-3);
  run.Tick(kFrame);
  run.Tap();
  EXPECT_FLOAT_EQ(run.HeroVelocity().y, 12);
  run.Tick(kFrame);
  run.Tap();
  EXPECT_LT(run.HeroVelocity().y, 12);
}

}  // namespace
}  // namespace pelluna::StarPlunder
