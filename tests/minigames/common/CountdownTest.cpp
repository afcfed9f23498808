/*
 * Steps a ten-second countdown at sixty frames a second and collects the counter whenever Advance
 * returns a positive number, expecting 9 down to 0.
 */
#include <gtest/gtest.h>

#include "minigames/common/Countdown.h"

namespace pelluna {
namespace {

TEST(CountdownTest, ARaceOfTenSecondsTicksOncePerSecondAndEndsAfterTheTenth) {
  Countdown countdown(10);
  std::vector<int> shown;
  for (int frame = 0; frame < 60 * 12 && !countdown.IsOver(); ++frame) {
    if (countdown.Advance(1.0f / 60) > 0) shown.push_back(countdown.Counter());
  }
  EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(countdown.Advance(5), 0);
}

}  // namespace
}  // namespace pelluna
