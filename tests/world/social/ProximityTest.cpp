/*
 * Checks that a rectangle's containment test counts its edges and corners as inside: (10, 10) and
 * (0, -10) belong to it, while a coordinate of 10.01 is enough to fall outside though the other is
 * 0.
 */
#include <gtest/gtest.h>

#include "world/social/groups/GroupGameProximityDetection.h"

namespace pelluna {
namespace {

TEST(ProximityTest, TheAreaHoldsItsEdgesAndNothingBeyond) {
  // Limits of 10 around the origin.
  const GroupGameProximityDetection::Bounds area{10, -10, 10, -10};
  const std::pair<std::pair<float, float>, bool> points[] = {
      {{0, 0}, true},      {{0, -10}, true},     {{10, 10}, true},     {{-10, -10}, true},
      {{10.5f, 0}, false}, {{0, 10.01f}, false}, {{-10.5f, 3}, false},
  };
  for (const auto& [point, inside] : points)
    EXPECT_EQ(area.Contains(point.first, point.second), inside) << point.first << ", " << point.second;
}

}  // namespace
}  // namespace pelluna
