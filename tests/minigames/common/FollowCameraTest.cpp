/*
 * Checks the camera's arithmetic and the tiled background row on plain numbers, without building a
 * scene. Framing and Glide are called as static functions, while Lead depends on the calls before
 * it, so the order of its checks matters. The row likewise carries its tiles from one Update to
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/common/FollowCamera.h"
#include "minigames/common/ParallaxRow.h"

namespace pelluna {
namespace {

TEST(FollowCameraTest, ALargerRectangleIsFramedFurtherBackAroundItsCentre) {
  const Vector3 small = FollowCamera::Framing({0, 0}, {6, -8});
  // The expected distance matches half the diagonal: a 6 by 8 rectangle has diagonal 10, hence 5
  // back.
  EXPECT_EQ(small, Vector3(3, -4, -5));
  const Vector3 wide = FollowCamera::Framing({0, 0}, {12, -16});
  EXPECT_EQ(wide.z, -10);
}

TEST(FollowCameraTest, TheCameraLeadsAMovingSubjectFromWhereItLastStood) {
  FollowCamera camera;
  EXPECT_EQ(camera.Lead({2, 3}, false), Vector2());
  // The lead is half the way from the last resting place: (6, 1) - (2, 3) = (4, -2), halved to (2,
  // -1).
  EXPECT_EQ(camera.Lead({6, 1}, true), Vector2(2, -1));
  EXPECT_EQ(camera.Lead({6, 1}, false), Vector2());
  EXPECT_EQ(camera.Lead({8, 1}, true), Vector2(1, 0));
}

TEST(FollowCameraTest, AFasterRateClosesMoreOfTheGapAndNeverOvershoots) {
  const Vector3 from{0, 0, -10}, to{10, 10, -20};
  const Vector3 slow = FollowCamera::Glide(from, to, 3, 0.1f);
  const Vector3 fast = FollowCamera::Glide(from, to, 10, 0.1f);
  // Rate times time is the share of the gap closed: 3 * 0.1 = 0.3 of 10 gives 3, while 10 * 0.1
  // closes it all.
  EXPECT_NEAR(slow.x, 3, 1e-5);
  EXPECT_NEAR(fast.x, 10, 1e-5);
  EXPECT_NEAR(fast.z, -20, 1e-5);
  EXPECT_EQ(FollowCamera::Glide(from, to, 10, 5), to);
  EXPECT_EQ(FollowCamera::Glide(from, to, 3, 0), from);
  // With no gap to close only the last two arguments count: 0.1 + 2 = 2.1.
  EXPECT_EQ(FollowCamera::Glide(from, from, 3, 0.1f, {0.1f, 0, 0}, 2).x, 2.1f);
}

TEST(FollowCameraTest, ItShakesWithinHalfItsForceOnlyWhileTimeRunsSlow) {
  FollowCamera camera;
  Random random(4);
  for (int frame = 0; frame < 200; ++frame) {
    const Vector3 shake = camera.Shake(0.4f, random);
    EXPECT_LE(std::abs(shake.x), 0.15f);
    EXPECT_LE(std::abs(shake.y), 0.15f);
    EXPECT_EQ(shake.z, 0);
  }
  EXPECT_NE(camera.Shake(0.4f, random), Vector3());
  // The limit itself is excluded: 0.4 shakes, 0.5 already stands still.
  EXPECT_EQ(camera.Shake(0.5f, random), Vector3());
  EXPECT_EQ(camera.Shake(1, random), Vector3());
  const Vector3 pulled = camera.Shake(0.1f, random, 0.4f, -0.4f);
  EXPECT_LE(std::abs(pulled.x + 0.4f), 0.3f + 1e-6);
  EXPECT_LE(std::abs(pulled.y - 0.4f), 0.3f + 1e-6);
}

TEST(ParallaxRowTest, CleanLaysThreeTilesInTemplateOrderAndTheRowGrowsTowardsTheView) {
  ParallaxRow row(4, 100);
  // Before Clean has laid the first tiles, Update adds none.
  row.Update(0, 0, 640);
  EXPECT_TRUE(row.Tiles().empty());
  row.Clean();
  ASSERT_EQ(row.Tiles().size(), 3u);
  const int pictures[] = {0, 1, 2};
  const float places[] = {-100, 0, 100};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(row.Tiles()[k].picture, pictures[k]);
    EXPECT_EQ(row.Tiles()[k].x, places[k]);
  }
  // The right edge comes into view: tiles come on the right, and the row keeps no more than four.
  for (int frame = 0; frame < 3; ++frame) row.Update(-500, 300, 640);
  ASSERT_EQ(row.Tiles().size(), 4u);
  EXPECT_EQ(row.Tiles().back().x, 400);
  // Clean laid pictures 0 to 2 and three frames added one tile each, so the sixth shows 5 % 4 = 1.
  EXPECT_EQ(row.Tiles().back().picture, 5 % 4);
  EXPECT_EQ(row.StripX(), 300);
  // Then the left edge: one tile a frame on the left. Five right-hand additions over four tiles leave one step back
  // from picture 0, so it shows picture 3.
  const ParallaxRow::Tile before = row.Tiles().front();
  row.Update(10, 2000, 640);
  EXPECT_EQ(row.Tiles().front().x, before.x - 100);
  EXPECT_EQ(row.Tiles().front().picture, 3);
  row.Update(-10, 2000, 640);
  EXPECT_EQ(row.Tiles().size(), 5u);
}

TEST(ParallaxRowTest, TheBackgroundRestsNearTheMiddleAndFollowsTheCameraFullyBeyondTheBand) {
  struct Case {
    float camera, height;
  };
  // Camera 12 is 32 above the resting height -20 and is followed halfway, to -4; at 24, -30 and 40
  // the result equals the camera.
  for (const Case c : {Case{0, -20}, Case{12, -20 + 32 * 0.5f}, Case{24, 24}, Case{-30, -30}, Case{40, 40}})
    EXPECT_FLOAT_EQ(ParallaxRow::FollowHeight(c.camera, -20, -34, 14), c.height) << c.camera;
}

}  // namespace
}  // namespace pelluna
