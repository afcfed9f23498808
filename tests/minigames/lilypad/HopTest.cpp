/*
 * Checks the arithmetic of a hop, of its steering and of two sound helpers against worked numbers,
 * by plain function calls with no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "minigames/lilypad/model/Hop.h"

namespace pelluna::LilyPad {
namespace {

TEST(LilyHop, GravityGrowsFromAHundredJumps) {
  struct Case {
    int jumps;
    float gravity;
  };
  // The values fit 9.8 more for each 200 jumps past 100, held from 500 on: 300 jumps give 9.8 +
  // 9.8 = 19.6.
  for (auto [jumps, gravity] : {Case{0, 9.8f}, Case{100, 9.8f}, Case{300, 19.6f}, Case{500, 29.4f}, Case{900, 29.4f}})
    EXPECT_NEAR(HopGravity(jumps), gravity, 1e-4) << jumps;
}

TEST(LilyHop, AFortyFiveDegreeHopLandsAtTheDistance) {
  Vector3 velocity = LaunchVelocity(1.5f, 9.8f, 45);
  EXPECT_EQ(velocity.x, 0);
  EXPECT_NEAR(velocity.y, velocity.z, 1e-5);
  EXPECT_NEAR(std::hypot(velocity.y, velocity.z), std::sqrt(1.5f * 9.8f), 1e-4);
  // The time up and back down to the same height, about 2 x 2.71 / 9.8 = 0.553 seconds, in which
  // 2.71 forward covers 1.5.
  float flight = 2 * velocity.y / 9.8f;
  EXPECT_NEAR(velocity.z * flight, 1.5f, 1e-4);
}

TEST(LilyHop, SteeringTurnsTowardThePointerAndSpeedsUp) {
  EXPECT_NEAR(SteerYaw(2), 45, 1e-4);
  EXPECT_NEAR(SteerYaw(-2), -45, 1e-4);
  EXPECT_NEAR(SteerYaw(0), 0, 1e-4);
  EXPECT_NEAR(SteerFraction(0.02f, 0), 0.04f, 1e-6);
  EXPECT_NEAR(SteerFraction(0.02f, 400), 0.08f, 1e-6);
  EXPECT_NEAR(SteerFraction(0.02f, 4000), 0.08f, 1e-6);
  // Twice a frame time of 1 would be 2; the fraction is held at 1, so a long frame cannot turn
  // past the pointer.
  EXPECT_EQ(SteerFraction(1, 0), 1);
}

TEST(LilySound, TheLastPadHitOfSeveralIsNeverPlayed) {
  Random random(4);
  std::set<int> picked;
  for (int i = 0; i < 500; ++i) picked.insert(PickFromList(3, random));
  EXPECT_EQ(picked, (std::set<int>{0, 1}));
  EXPECT_EQ(PickFromList(1, random), 0);
}

TEST(LilySound, AFadeToSilenceEndsAfterAboutOnePointEightSeconds) {
  float volume = 1, time = 0;
  // Ends only on exactly 0, so the fade has to arrive and not just come near. The limit of 3
  // seconds keeps a failing fade from looping for ever.
  while (volume != 0) {
    volume = FadeStep(volume, 0, 1.0f / 60, 2);
    time += 1.0f / 60;
    ASSERT_LT(time, 3);
  }
  EXPECT_NEAR(time, 1.8f, 0.05f);
  EXPECT_EQ(FadeStep(0.5f, 0.5f, 1.0f / 60, 2), 0.5f);
}

}  // namespace
}  // namespace pelluna::LilyPad
