/*
 * Drives the character's rules by hand, without physics or a scene. The tests play the part of the
 * surroundings: they set isGrounded, pass in the current time and feed the charge frame by frame.
 * A jump goes from PrepJump through Charge to Jump, and a landing ends with LandFinish, which
 * returns what the player did meanwhile.
 */
#include "minigames/adventure/model/Pinsel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pelluna::PinselAdventure {
namespace {

using S = PinselStateEnum;

TEST(PinselTest, AJumpIsPreparedAndLaunchedOnlyOnTheGroundAndNotWhileLanding) {
  Pinsel pinsel;
  std::vector<S> told;
  pinsel.onStateChange = [&](S state) { told.push_back(state); };
  EXPECT_FALSE(pinsel.PrepJump(0));
  pinsel.isGrounded = true;
  pinsel.SetState(S::Landing, 0);
  EXPECT_FALSE(pinsel.PrepJump(0));
  pinsel.SetState(S::Idle, 1);
  // Entering Idle notes the time passed in, from which the idle period counts.
  EXPECT_EQ(pinsel.idleTime, 1);
  EXPECT_FALSE(pinsel.Jump(1)) << "no preparation";
  ASSERT_TRUE(pinsel.PrepJump(1));
  EXPECT_FALSE(pinsel.PrepJump(1)) << "already preparing";
  // A release in the air leaves the preparation running; the next one on the ground launches.
  pinsel.isGrounded = false;
  EXPECT_FALSE(pinsel.Jump(2));
  EXPECT_TRUE(pinsel.IsPreparingJump());
  pinsel.isGrounded = true;
  ASSERT_TRUE(pinsel.Jump(2));
  // Jump clears the flag itself, without waiting for a ground check to notice the launch.
  EXPECT_FALSE(pinsel.isGrounded);
  // Refused calls leave no trace here: only the four real changes are told, in order.
  EXPECT_EQ(told, (std::vector<S>{S::Landing, S::Idle, S::JumpPrep, S::Jumping}));
}

TEST(PinselTest, WhatThePlayerDidWhileLandingIsHandedOverWhenTheLandingEnds) {
  using H = Pinsel::Held;
  struct Case {
    const char* what;
    bool preparing, press, release, reset;
    H handed;
  } const cases[] = {
      {"a press", false, true, false, false, H::Press},
      {"a press and its release", false, true, true, false, H::None},
      {"a release of a charge", true, false, true, false, H::Release},
      {"a press before a new try", false, true, false, true, H::None},
      {"nothing", false, false, false, false, H::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pinsel pinsel;
    pinsel.isGrounded = true;
    // The charge has to begin before the state turns to Landing, because PrepJump refuses from
    // then on.
    if (c.preparing) ASSERT_TRUE(pinsel.PrepJump(0));
    pinsel.SetState(S::Landing, 0);
    if (c.press) EXPECT_FALSE(pinsel.PrepJump(0)) << "no preparation while landing";
    if (c.release) EXPECT_FALSE(pinsel.Jump(0)) << "no launch while landing";
    if (c.reset) pinsel.Reset(0);
    EXPECT_EQ(pinsel.LandFinish(1), c.handed);
    EXPECT_EQ(pinsel.State(), S::Idle);
    EXPECT_EQ(pinsel.LandFinish(1), H::None) << "handed over once";
  }
}

TEST(PinselTest, TheStrengthSwingsUpHoldsAtTheTopAndFallsBackWithTheRiserSound) {
  Pinsel pinsel;
  pinsel.isGrounded = true;
  pinsel.PrepJump(0);
  std::vector<std::pair<int, Pinsel::Riser>> turns;
  // Five seconds are 300 frames. The turns fall near frames 120 and 215, and a third would come
  // only near 335, so exactly two are expected.
  for (int frame = 1; frame <= 60 * 5; ++frame) {
    if (const Pinsel::Riser riser = pinsel.Charge(1.0f / 60); riser != Pinsel::Riser::None)
      turns.push_back({frame, riser});
    if (frame == 60) EXPECT_NEAR(pinsel.JumpStrength(), 0.63f, 1e-3f);
    // The raw value is 110 / 60 * 0.63 = 1.155 by now, but the strength reads as 1 at most. The
    // climb to 1.25 is what makes the top last a while.
    if (frame == 110) EXPECT_EQ(pinsel.JumpStrength(), 1) << "the top plateau";
  }
  // Up to 1.25 in about 1.98 s, back to 0 in another 1.59 s.
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_EQ(turns[0].second, Pinsel::Riser::Stop);
  EXPECT_NEAR(turns[0].first / 60.0f, 1.25f / 0.63f, 0.02f);
  EXPECT_EQ(turns[1].second, Pinsel::Riser::Play);
  // The way down takes 1 / 0.63 s, not 1.25 / 0.63 s: the fall starts from 1, without a second
  // wait at the top.
  EXPECT_NEAR((turns[1].first - turns[0].first) / 60.0f, 1 / 0.63f, 0.02f);
}

TEST(PinselTest, ALaunchAtFullStrengthIsSuperAndTheForceFollowsTheStrength) {
  Pinsel pinsel;
  // Angles are measured from straight up, so 90 puts the whole impulse on x. A strength of 1.4
  // counts as 1.
  const auto top = pinsel.LaunchAt(90, 1.4f);
  EXPECT_TRUE(top.super);
  EXPECT_NEAR(top.impulse.x, 150, 1e-3f);
  EXPECT_NEAR(top.impulse.y, 0, 1e-3f);
  const auto half = pinsel.LaunchAt(0, 0.5f);
  EXPECT_FALSE(half.super);
  // The force runs from 75 to 150, so half strength gives 75 + 0.5 * 75 = 112.5.
  EXPECT_NEAR(half.impulse.y, 112.5f, 1e-3f);
  pinsel.minJumpStrengthNormalized = 0.8f;
  // The minimum lifts a strength of 0 to 0.8: 75 + 0.8 * 75 = 135.
  EXPECT_NEAR(pinsel.LaunchAt(0, 0).impulse.y, 135, 1e-3f);
}

TEST(PinselTest, ThePointerAimsWithinTheAnglesAndNeverBackwards) {
  Pinsel pinsel;
  const Vector3 body{2, 1, 0};
  struct Case {
    Vector3 pointer;
    float angle;
  };
  // The angle is held between 15 and 75 degrees. The last pointer lies 3 right of the body and 3
  // above it, which gives 45 and shows a value the limits leave alone.
  for (const Case& c : std::vector<Case>{{{2, 5, 0}, 15},    // straight above
                                         {{-3, 5, 0}, 15},   // left and above
                                         {{-3, -5, 0}, 75},  // left and below
                                         {{40, 1, 0}, 75},   // far right at the character's height
                                         {{5, 4, 0}, 45}}) {
    pinsel.Aim(c.pointer, body, 0);
    EXPECT_NEAR(pinsel.jumpAngle, c.angle, 1e-3f) << c.pointer.x << "," << c.pointer.y;
  }
  EXPECT_EQ(Pinsel::Angle({0, 0, 0}, {0, 1, 0}), 0);
}

TEST(PinselTest, ADrownedCharacterEndsItsPreparationStanding) {
  Pinsel pinsel;
  pinsel.isGrounded = true;
  pinsel.PrepJump(0);
  pinsel.EndPreparation(3);
  EXPECT_EQ(pinsel.State(), S::Idle);
  EXPECT_FALSE(pinsel.IsPreparingJump());
  EXPECT_EQ(pinsel.idleTime, 3);
  // Leaves Idle first, so that the reset has a state to change and a new idle time, 12, to set.
  pinsel.SetState(S::IdleWarmUp, 9);
  pinsel.Reset(12);
  EXPECT_EQ(pinsel.State(), S::Idle);
  EXPECT_EQ(pinsel.idleTime, 12);
}

}  // namespace
}  // namespace pelluna::PinselAdventure
