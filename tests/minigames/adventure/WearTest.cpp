/*
 * Steps small wear and movement models with fixed time steps and compares the state they reach
 * with sums worked out by hand. The timed tests set a model's public fields, then call Stay or
 * Step in a loop, so results depend on how many calls count. Tree layouts draw from a seeded
 * Chance, and background layers follow camera positions given in a chosen order.
 */
#include "minigames/adventure/model/Wear.h"

#include <gtest/gtest.h>

#include "minigames/adventure/model/ParallaxLayer.h"

namespace pelluna::PinselAdventure {
namespace {

constexpr float kStep = 0.015f;

TEST(WearTest, ALandingNeedsEveryContactPointLowerThanAThirdOfTheCharacter) {
  EXPECT_TRUE(IsLanding({-0.5f, -0.49f}, 0.6f));
  EXPECT_TRUE(IsLanding({0.4f}, 0.6f));
  EXPECT_FALSE(IsLanding({-0.5f, 0.41f}, 0.6f));
}

TEST(WearTest, ALilyFadesOverItsBreakTimeInAllOnlyAfterTheFirstJumpAndNotWhilePaused) {
  LilyWear lily;
  lily.breakTime = 0.6f;
  EXPECT_FALSE(lily.Stay(kStep, false, false));
  EXPECT_FALSE(lily.Stay(kStep, true, true));
  // These 20 steps make 0.3 s, half of 0.6. Had either call above counted, the alpha would be
  // 0.025 lower, far outside the tolerance.
  for (int step = 0; step < 20; ++step) lily.Stay(kStep, true, false);
  EXPECT_NEAR(lily.Alpha(), 0.5f, 1e-4f);
  EXPECT_FALSE(lily.gone);
  // Leaving and coming back goes on counting.
  for (int step = 0; step < 21; ++step) lily.Stay(kStep, true, false);
  // 41 counted steps make 0.615 s; stopping at 40 would leave the result to float rounding at 0.6.
  EXPECT_TRUE(lily.gone);
  lily.Reset();
  EXPECT_EQ(lily.Alpha(), 1);
}

TEST(WearTest, ACapShrinksAtEachThirdOfItsTimeAndVanishesAtTheEnd) {
  CapWear cap;
  // breakTime covers one third, so the cap lasts 3 s: 200 steps, plus one spare for rounding.
  cap.breakTime = 3.0f / 3;
  std::vector<int> breaks;
  for (int step = 1; step <= 201; ++step)
    if (cap.Stay(kStep, true, false)) breaks.push_back(step);
  ASSERT_EQ(breaks.size(), 3u);
  EXPECT_NEAR(breaks[0] * kStep, 1, kStep);
  EXPECT_NEAR(breaks[2] * kStep, 3, 2 * kStep);
  EXPECT_TRUE(cap.Gone());
  cap.Reset();
  cap.stage = 2;
  EXPECT_NEAR(cap.Scale(), 2.0f / 3, 1e-5f);
  cap.stage = 1;
  EXPECT_NEAR(cap.Scale(), 0.5f, 1e-5f);
}

TEST(WearTest, ARockAsksForRainAfterTenSecondsStoodWhileItCanRain) {
  RockWait rock;
  int steps = 0;
  while (!rock.Stay(kStep, steps % 2 == 0)) ++steps;
  // Rain is possible on every other step, so 10 counted seconds take 20. A count that restarted on
  // the steps between would never end the loop.
  EXPECT_NEAR(steps * kStep, 20, 0.05f);
  EXPECT_TRUE(rock.Stay(kStep, true)) << "and on every step after";
}

TEST(WearTest, ALogSwingsThereAndBackAtItsSpeed) {
  LogDrift log;
  log.speed = 0.5f;
  float p = 0;
  for (int frame = 0; frame < 120; ++frame) p = log.Step(1.0f / 60);
  EXPECT_NEAR(p, 1, 0.02f);
  for (int frame = 0; frame < 120; ++frame) p = log.Step(1.0f / 60);
  EXPECT_NEAR(p, 0, 0.02f);
}

TEST(WearTest, ATreeAlwaysHasItsFirstCapAndStacksTheOthersUpwards) {
  Chance chance(11);
  int absent = 0;
  for (int tree = 0; tree < 300; ++tree) {
    const auto caps = TreeLayout(3, 2, chance);
    ASSERT_TRUE(caps[0].enabled);
    EXPECT_NEAR(caps[0].y, 1.58f, 0.26f);
    float last = caps[0].y;
    for (size_t i = 1; i < caps.size(); ++i) {
      absent += !caps[i].enabled;
      if (!caps[i].enabled) continue;
      // The gap is measured from the last cap present, as absent ones are skipped before last
      // moves on.
      EXPECT_GE(caps[i].y - last, 1.8f);
      last = caps[i].y;
    }
  }
  // Each other cap is absent one time in three.
  EXPECT_NEAR(absent / 600.0, 1.0 / 3, 0.07);
}

TEST(ParallaxLayerTest, ALayerFollowsItsShareOfTheCameraAndShowsTheSameTilesWhereItWasBefore) {
  ParallaxLayer still(0, 10, 0, 3, "Hills1");
  EXPECT_EQ(still.UpdatePosition(9), 0);
  EXPECT_EQ(still.OriginX(), 0);
  still.UpdatePosition(15);
  EXPECT_EQ(still.OriginX(), 10);
  const auto first = still.Slots();
  still.UpdatePosition(62);
  EXPECT_EQ(still.OriginX(), 60) << "five widths in one step";
  still.UpdatePosition(0);
  // Coming down from 60 the origin stops at 10: a camera exactly one width away does not make it
  // step, so the origin for camera 0 depends on where the camera came from.
  EXPECT_EQ(still.OriginX(), 10);
  EXPECT_EQ(still.Slots(), first);

  ParallaxLayer withCamera(1, 10, 0, 3, "Sky1");
  EXPECT_EQ(withCamera.UpdatePosition(500), 500);
  EXPECT_EQ(withCamera.OriginX(), 0);

  ParallaxLayer one(0.5f, 10, 0, 1, "Far");
  one.UpdatePosition(200);
  EXPECT_EQ(one.Slots(), (std::array<int, 3>{0, 0, 0}));

  // A layer whose tile has no width moves but never steps.
  ParallaxLayer flat(0.5f, 0, 0, 3, "Flat");
  EXPECT_EQ(flat.UpdatePosition(100), 50);
  EXPECT_EQ(flat.OriginX(), 0);

  // Another run's layer draws other variants somewhere along the way.
  ParallaxLayer other(0, 10, 0, 3, "Hills2");
  bool differs = false;
  // One difference in up to 40 places is enough, since two layers may agree at some by chance.
  for (int x = 0; x < 400 && !differs; x += 10) {
    still.UpdatePosition(static_cast<float>(x));
    other.UpdatePosition(static_cast<float>(x));
    differs = still.Slots() != other.Slots();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace pelluna::PinselAdventure
