/*
 * Checks Math::PerlinNoise for its value on whole points, its period, its range and its
 * smoothness. The sample points are fixed, so repeated runs test the same values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/math/Math.h"

namespace pelluna {
namespace {

TEST(PerlinNoise, IsHalfOnWholePointsAndRepeatsEvery256) {
  for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {3, -7}, {-200, 41}, {255, 255}})
    EXPECT_EQ(Math::PerlinNoise(x, y), 0.5f) << x << ", " << y;
  // Adding 256 costs a float some of its low digits, hence the tolerance.
  for (const auto& [x, y] : {std::pair{0.3f, 0.7f}, {12.25f, -3.5f}})
    EXPECT_NEAR(Math::PerlinNoise(x + 256, y - 256), Math::PerlinNoise(x, y), 1e-4f);
}

TEST(PerlinNoise, SpreadsOverItsRangeWithoutJumps) {
  float low = 1, high = 0, biggestStep = 0;
  for (int i = 0; i < 4000; ++i) {
    // x runs to 39.99 while y cycles through 97 values up to 35.52, so many cells are met at
    // varied offsets.
    const float x = static_cast<float>(i) * 0.01f, y = static_cast<float>(i % 97) * 0.37f;
    const float here = Math::PerlinNoise(x, y);
    low = std::min(low, here);
    high = std::max(high, here);
    // Across cell edges too, a small move changes the value a little.
    biggestStep = std::max(biggestStep, std::abs(Math::PerlinNoise(x + 1e-3f, y) - here));
    ASSERT_TRUE(here >= 0 && here <= 1) << x << ", " << y;
  }
  EXPECT_LT(low, 0.25f);
  EXPECT_GT(high, 0.75f);
  EXPECT_LT(biggestStep, 0.01f);
  // The same offset in neighbouring cells must differ, or the pattern would repeat from cell to
  // cell.
  EXPECT_NE(Math::PerlinNoise(0.5f, 0.5f), Math::PerlinNoise(1.5f, 0.5f));
  EXPECT_EQ(Math::PerlinNoise(NAN, 1e30f), 0.5f);
}

}  // namespace
}  // namespace pelluna
