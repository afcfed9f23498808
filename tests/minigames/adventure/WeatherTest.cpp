/*
 * Runs the water, rain, wind and bee models at 60 frames a second and checks when they act. A
 * LevelData gives rain, wind and bees their ranges through SetLevel before they run, and a seeded
 * Chance makes the draws repeatable. Rain and wind report through callbacks that the tests record,
 * while the bee spawner answers from Frame itself.
 */
#include "minigames/adventure/model/Weather.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelluna::PinselAdventure {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(WaterTest, ALevelMovesAtItsSpeedToTheTargetAndANewTargetReplacesTheOld) {
  Water water;
  water.minLevelPosY = -1;
  water.maxLevelPosY = 1;
  water.speed = 1;
  EXPECT_FALSE(water.ChangeLevel(0.005f, kFrame, 0.01f)) << "within the contact offset";
  // The call itself makes the first move: 0.5 s at speed 1 is 0.5 units, a quarter of the 2
  // between -1 and 1.
  EXPECT_TRUE(water.ChangeLevel(1, 0.5f, 0.01f));
  EXPECT_NEAR(water.normalizedLevel, 0.25f, 1e-5f);
  EXPECT_TRUE(water.IsRising());
  EXPECT_NEAR(water.AbsoluteLevel(), -0.5f, 1e-5f);
  water.ChangeLevel(0, 0.1f, 0.01f);
  EXPECT_TRUE(water.IsLowering());
  while (water.IsChanging()) water.Step(kFrame);
  // Exactly 0, not near it: the last step has to stop at the target rather than pass it.
  EXPECT_EQ(water.normalizedLevel, 0);
  EXPECT_FALSE(water.IsLowering());
}

TEST(RainTest, AShowerDarkensRaisesTheWaterAndClearsOnTime) {
  Rain rain;
  LevelData level;
  level.rainDuration = 10;
  level.rainIntervalRange = {0, 0};
  rain.SetLevel(level);
  Chance chance(5);
  std::vector<std::pair<std::string, float>> said;
  float clock = 0;
  rain.onStart = [&] { said.push_back({"start", clock}); };
  rain.onRise = [&](float target) {
    said.push_back({"rise", clock});
    EXPECT_GE(target, 0.79f);
    EXPECT_LE(target, 1);
  };
  rain.onStop = [&] { said.push_back({"stop", clock}); };
  rain.onDrain = [&] { said.push_back({"drain", clock}); };
  EXPECT_EQ(rain.StartRain(true, true), 0) << "paused";
  EXPECT_EQ(rain.StartRain(false, false), 0) << "before the first jump";
  EXPECT_EQ(rain.StartRain(false, true), 19);
  EXPECT_EQ(rain.StartRain(false, true), 0) << "already raining";
  while (clock < 25) {
    clock += kFrame;
    // A pause of the game's logic does not stop a shower once begun.
    rain.Frame(kFrame, true, true, chance);
  }
  ASSERT_EQ(said.size(), 4u);
  // The 10 s of rainDuration lie between the rise at 5.34 and the stop at 15.34; the drain follows
  // 4.5 s after that.
  EXPECT_NEAR(said[1].second, 5.34f, 0.02f);
  EXPECT_NEAR(said[2].second, 15.34f, 0.02f);
  EXPECT_NEAR(said[3].second, 19.84f, 0.02f);
  EXPECT_FALSE(rain.IsRaining());
}

TEST(RainTest, TheRandomPauseCountsAfterTheFirstJumpOnlyAndALevelCanSwitchItOff) {
  LevelData level;
  level.rainIntervalRange = {2, 2};
  Chance chance(1);
  Rain rain;
  rain.SetLevel(level);
  int starts = 0;
  rain.onStart = [&] { ++starts; };
  rain.CheckRain(chance);
  for (int frame = 0; frame < 600; ++frame) rain.Frame(kFrame, false, false, chance);
  EXPECT_EQ(starts, 0);
  // 121 frames are just over 2 s and still start nothing; the next frame does. The 10 s before the
  // first jump left no trace in the count.
  for (int frame = 0; frame < 121; ++frame) rain.Frame(kFrame, false, true, chance);
  EXPECT_EQ(starts, 0);
  rain.Frame(kFrame, false, true, chance);
  EXPECT_EQ(starts, 1);

  level.rainIntervalRange = {-10, 0};
  Rain off;
  off.SetLevel(level);
  off.CheckRain(chance);
  EXPECT_FALSE(off.IsChecking());
}

TEST(WindTest, TheWindChangesAfterItsPauseWhilePlayingAndTellsItsStrength) {
  LevelData level;
  level.windChangeIntervalRange = {1, 1};
  Chance chance(2);
  Wind wind;
  wind.SetLevel(level);
  std::vector<float> told;
  wind.onWindChanged = [&](float value) { told.push_back(value); };
  // Reset already reports a first wind, so the callback has to be set before it.
  wind.Reset(chance);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_LE(std::abs(told[0]), 0.5f);
  EXPECT_FLOAT_EQ(wind.WindForce(), told[0] * 3);
  for (int frame = 0; frame < 120; ++frame) wind.Frame(kFrame, true, chance);
  EXPECT_EQ(told.size(), 1u) << "paused";
  // 70 frames are about 1.17 s, enough for one change but not for a second.
  for (int frame = 0; frame < 70; ++frame) wind.Frame(kFrame, false, chance);
  EXPECT_EQ(told.size(), 2u);
}

TEST(BeeTest, BeesComeAtTheirPauseNeverWithAnEmptyRangeAndAHitCountsOnce) {
  LevelData level;
  level.beeSpawnIntervalRange = {0, 0};
  Chance chance(4);
  BeeSpawner none;
  none.SetLevel(level);
  none.Reset(chance);
  for (int frame = 0; frame < 6000; ++frame) ASSERT_FALSE(none.Frame(kFrame, false, chance));

  level.beeSpawnIntervalRange = {2, 4};
  BeeSpawner bees;
  bees.SetLevel(level);
  bees.Reset(chance);
  std::vector<int> due;
  for (int frame = 0; frame < 60 * 30; ++frame)
    if (bees.Frame(kFrame, false, chance)) due.push_back(frame);
  ASSERT_GE(due.size(), 6u);
  for (size_t i = 1; i < due.size(); ++i) {
    EXPECT_GE(due[i] - due[i - 1], 2 * 60);
    // The two frames over 4 s allow for a pause that ends between frames.
    EXPECT_LE(due[i] - due[i - 1], 4 * 60 + 2);
  }

  BeeFlight flight;
  EXPECT_FLOAT_EQ(flight.Step(0.5f, -1), -3);
  flight.Step(9.5f, 0);
  EXPECT_FALSE(flight.Alive());

  KnockBack knock;
  EXPECT_TRUE(knock.Hit(3));
  EXPECT_FALSE(knock.Hit(3.4f));
  // Half a second after the accepted hit at 3; the refused one at 3.4 does not restart the wait.
  EXPECT_TRUE(knock.Hit(3.5f));
  EXPECT_LT(knock.Impulse(false).x, 0);
  EXPECT_NEAR(knock.Impulse(true).x, 100 * std::sin(21 * 0.017453292f), 1e-3f);
}

}  // namespace
}  // namespace pelluna::PinselAdventure
