#include "minigames/common/ParallaxRow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelluna {
namespace {

TEST(ParallaxRowTest, StepOriginMovesByWholeWidthsUntilThePositionIsWithinOne) {
  struct Case {
    float origin, position, width, expected;
  };
  for (const Case& c : std::vector<Case>{
           {0, 5, 10, 0},         // within a width: no move
           {0, 10, 10, 0},        // exactly one width right still counts as within
           {0, 10.5f, 10, 10},    // just past: one width
           {0, 52, 10, 50},       // five widths in one step
           {0, 50, 10, 40},       // lands on a tile's edge: the origin stays below it
           {0, -10.5f, 10, -10},  // left
           {0, -50, 10, -40},
           {20, -35, 10, -30},
       }) {
    const float moved = ParallaxRow::StepOrigin(c.origin, c.position, c.width);
    EXPECT_FLOAT_EQ(moved, c.expected) << c.origin << " " << c.position;
    if (c.position > c.origin) EXPECT_TRUE(moved < c.position || moved == c.origin);
  }
}

TEST(ParallaxRowTest, StepOriginLeavesARowWithoutWidthInPlace) {
  EXPECT_EQ(ParallaxRow::StepOrigin(3, 1000, 0), 3);
  EXPECT_EQ(ParallaxRow::StepOrigin(3, -1000, -2), 3);
  EXPECT_EQ(ParallaxRow::StepOrigin(3, 1000, std::nanf("")), 3);
  EXPECT_EQ(ParallaxRow::StepOrigin(3, INFINITY, 1), 3);
}

}  // namespace
}  // namespace pelluna
