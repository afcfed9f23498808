/*
 * Pins the generator's sequence for a fixed seed, its saved state and the ends of integer ranges.
 */
#include "core/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace pelluna {
namespace {

TEST(Random, GivesTheReferenceSequenceAndCanBeRewound) {
  Random random(42);
  EXPECT_EQ(random.NextBits(), 0xA15C02B7u);
  const uint64_t saved = random.Save();
  EXPECT_EQ(random.NextBits(), 0x7B47F409u);
  random.Restore(saved);
  // The rewound bits are about 0.4815 of the 32-bit span, which scaled to 1000 gives 481.
  EXPECT_EQ(random.Range(0, 1000), 481);
}

TEST(Random, IntegerRangesLeaveOutTheirSecondEnd) {
  Random random(1);
  const auto draws = [&](int from, int to) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(from, to));
    return seen;
  };
  EXPECT_EQ(draws(-1, 2), (std::set{-1, 0, 1}));
  // With reversed ends the first, 2, is still kept and the second, -1, left out.
  EXPECT_EQ(draws(2, -1), (std::set{0, 1, 2}));
  EXPECT_EQ(draws(5, 5), std::set{5});
  // This span is wider than an int can hold.
  EXPECT_EQ(draws(INT32_MIN, INT32_MAX).size(), 200u);
}

}  // namespace
}  // namespace pelluna
