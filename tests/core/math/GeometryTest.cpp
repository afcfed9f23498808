/*
 * Pins the conventions of the math types by worked examples. The axes are left-handed with forward
 * along positive z, and projections map depth to -1 to 1. Angles are in degrees, except for the
 * step of Vector3::RotateTowards, which is in radians. Degenerate input such as all-zero
 * quaternions, flat scales and parallel rays must give a defined result.
 */
#include <gtest/gtest.h>

#include "core/math/Bounds.h"
#include "core/math/Color.h"
#include "core/math/Matrix4.h"
#include "core/math/Plane.h"
#include "core/math/Polygon.h"
#include "core/math/Rect.h"
#include "core/math/Vector2Int.h"
#include "core/math/Vector3Int.h"

namespace pelluna {
namespace {

// Allows a distance under 0.001, since float trigonometry seldom lands exactly on the expected
// point.
testing::AssertionResult Near(Vector3 a, Vector3 b) {
  if (Vector3::Distance(a, b) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << a.x << ", " << a.y << ", " << a.z;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},           {2.5, 2}, {-2.5, -2},
                                          {2.51, 3}, {1e30, 2147483647}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
  // 0.125 is exact in binary, so this is a true tie and goes to the even digit.
  EXPECT_EQ(Math::Round(0.125, 2), 0.12);
  // Floors toward the lower number: -0.5 gives -1, where a cast would give 0.
  EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1.9f, 2}), Vector3Int(-1, 1, 2));
}

TEST(Math, AnglesTakeTheShortWay) {
  EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
  // A half turn is as short either way; the positive one is given.
  EXPECT_EQ(Math::DeltaAngle(10, 190), 180);
  // 350 lies 20 below 10, so the step goes down to 5 and not up to 15.
  EXPECT_EQ(Math::MoveTowardsAngle(10, 350, 5), 5);
  // Adding 360 to so small a negative number rounds to 360 in a float, which must still come out
  // as 0.
  EXPECT_EQ(Math::NormalizeAngle(-1e-7f), 0);
  // The wave has a period of 6, so -5 falls where 1 does.
  EXPECT_EQ(Math::PingPong(-5, 3), 1);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90);
}

TEST(Math, SmoothingFollowsTheCubicSpringAndNeverOvershoots) {
  // One step of half a second with a smoothing time of half a second: x = 2, so the decay is 1 / 6.8.
  float velocity = 0;
  // The start lies 10 short of the goal, the spring term adds 10 * x = 20, and the 30 decays to 30
  // / 6.8, which leaves about 5.59.
  EXPECT_FLOAT_EQ(Math::SmoothDamp(0, 10, velocity, 0.5f, 0.5f), 10 - 30 / 6.8f);
  EXPECT_FLOAT_EQ(velocity, 80 / 6.8f);

  // A far goal pulls only as hard as one that lies maxSpeed * smoothTime away.
  Vector3 far;
  Vector3 near;
  // The limit is 10 * 0.2 = 2, so goals 50 and 2 away pull alike. SmoothDamp updates the velocity
  // it is given, so the two calls need one each.
  const Vector3 fromFar = Vector3::SmoothDamp({}, {50, 0, 0}, far, 0.2f, 0.02f, 10);
  const Vector3 fromNear = Vector3::SmoothDamp({}, {2, 0, 0}, near, 0.2f, 0.02f, 10);
  EXPECT_FLOAT_EQ(fromFar.x, fromNear.x);
  EXPECT_FLOAT_EQ(far.x, near.x);

  // So fast a start would carry the value past 10 within the step; it stops on the goal with no
  // speed left.
  velocity = 1000;
  EXPECT_EQ(Math::SmoothDamp(9, 10, velocity, 0.5f, 0.1f), 10);
  EXPECT_EQ(velocity, 0);
}

TEST(Quaternion, TurnsLeftHandedInTheOrderZXY) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
  // Z takes right to up, X takes up to forward, and Y takes forward back to right.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));
  // Angles read back lie from 0 up to 360. With X at 90, Y and Z turn about the same axis, so just
  // their difference, 50 - 20 = 30, survives and goes to Y. An X of 120 is read as 60 with the
  // other two turned by 180.
  const std::pair<Vector3, Vector3> readBack[] = {{{10, 20, 30}, {10, 20, 30}},
                                                  {{-10, -90, 400}, {350, 270, 40}},
                                                  {{90, 50, 20}, {90, 30, 0}},
                                                  {{120, 0, 0}, {60, 180, 180}},
                                                  {{0, 360, 0}, {0, 0, 0}}};
  for (const auto& [given, read] : readBack) EXPECT_TRUE(Near(Quaternion::Euler(given).EulerAngles(), read));
}

TEST(Quaternion, AimsAlsoAlongTheUpAxisAndBackwards) {
  // Up and down run along the axis that normally settles the roll, so they need a case of their
  // own.
  for (Vector3 way : {Vector3(1, 2, 3), Vector3::Up(), Vector3::Down(), Vector3::Back()}) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(way) * Vector3::Forward(), way.Normalized()));
    // Opposite vectors fix no single axis of rotation, so the check is where the vector lands.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(-way, way) * -way, way));
    // The vectors start 180 degrees apart, and a step of 45 leaves 135.
    EXPECT_NEAR(Vector3::Angle(Vector3::RotateTowards(-way, way, Math::kPi / 4, 0), way), 135, 1e-2);
  }
  // From 10 to 300 the short way is -70; 30 of that leads to -20, which reads as 340.
  EXPECT_TRUE(
      Near(Quaternion::RotateTowards(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 300, 0), 30).EulerAngles(),
           {0, 340, 0}));
}

TEST(Quaternion, AllZeroActsAsIdentity) {
  const Quaternion zero{0, 0, 0, 0};
  const Quaternion turn = Quaternion::Euler(0, 80, 0);
  EXPECT_EQ(zero * Vector3(1, 2, 3), Vector3(1, 2, 3));
  EXPECT_EQ(Quaternion::Angle(zero * turn, turn), 0);
  EXPECT_EQ(zero.EulerAngles(), Vector3::Zero());
  EXPECT_EQ(Quaternion::Slerp(zero, turn, 0.5f), Quaternion::Euler(0, 40, 0));
  EXPECT_EQ(Matrix4::Rotate(zero), Matrix4::Identity());
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
}

TEST(Matrix4, InvertsAndSurvivesZeroScale) {
  const Vector3 position{1, 2, 3}, scale{-2, 3, 4}, point{5, 6, 7};
  const Quaternion turn = Quaternion::Euler(10, 20, 30);
  const Matrix4 matrix = Matrix4::Trs(position, turn, scale);
  // Scale applies first, then rotation, then position.
  EXPECT_TRUE(Near(matrix.MultiplyPoint(point), position + turn * Vector3::Scale(scale, point)));
  EXPECT_TRUE(Near((matrix.Inverse() * matrix).MultiplyPoint(point), point));
  EXPECT_TRUE(Near((Matrix4::InverseTrs(position, turn, scale) * matrix).MultiplyPoint(point), point));
  EXPECT_TRUE(Near(matrix.LossyScale(), scale));
  EXPECT_EQ(matrix.Rotation(), turn);
  // A matrix scaled to nothing has no true inverse, and the result must be zero, not NaN.
  EXPECT_EQ(Matrix4::Scale({}).Inverse().ProjectPoint(point), Vector3::Zero());
  // The flattened y stays 0, while x and z come through.
  EXPECT_EQ(Matrix4::InverseTrs({}, {}, {1, 0, 1}).MultiplyPoint(point), Vector3(5, 0, 7));
}

TEST(Matrix4, ProjectionsLookAlongPositiveZ) {
  // At distance 1 a 90 degree view reaches 1 up and down and, with an aspect of 2, 2 to each side,
  // so this is the lower right corner of the near plane.
  EXPECT_TRUE(Near(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({2, -1, 1}), {1, -1, -1}));
  // The window of 0 to 1 at distance 1 has widened to 0 to 10 at distance 10, so this is its upper
  // left corner.
  EXPECT_TRUE(Near(Matrix4::Frustum(0, 1, 0, 1, 1, 10).ProjectPoint({0, 10, 10}), {-1, 1, 1}));
  EXPECT_TRUE(Near(Matrix4::Orthographic(0, 8, 0, 6, 1, 3).ProjectPoint({8, 3, 1}), {1, 0, -1}));
}

TEST(Shapes, RaysAndEdges) {
  const Bounds box{{0, 0, 5}, {2, 2, 2}};
  // The box spans -1 to 1 in x and 4 to 6 in z, so this ray grazes its side, which counts as a
  // hit.
  EXPECT_EQ(box.Raycast({{1, 0, 0}, Vector3::Forward()}), 4);
  EXPECT_FALSE(box.Raycast({{1.1f, 0, 0}, Vector3::Forward()}));
  EXPECT_FALSE(box.Raycast({{}, Vector3::Back()}));
  EXPECT_TRUE(Near(box.Transformed(Matrix4::Rotate(Quaternion::Euler(0, 0, 45))).extents, {1.4142f, 1.4142f, 1}));
  const Plane floor{Vector3::Up(), Vector3(0, 1, 0)};
  EXPECT_EQ(floor.Raycast({{0, 4, 0}, Vector3::Down()}), 3);
  EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Right()}));
  // The edge at x = 2 is left out.
  EXPECT_FALSE(Rect(0, 0, 2, 2).Contains({2, 1}));
  EXPECT_TRUE(Rect(0, 0, 2, 2).Intersection({3, 3, 1, 1}).IsEmpty());
}

// What lies inside the rectangle is kept, and an edge that crosses one of its sides is cut where it crosses.
TEST(Polygon, CutsToARectangle) {
  const std::vector<Vector2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Vector2> triangle = {{0, 0}, {4, 0}, {0, 4}};
  // The last field is the box about the kept corners. In the last row the slanted side, x + y = 4,
  // is cut at (3, 1) and (1, 3), which with (1, 1) makes three corners.
  const struct {
    const std::vector<Vector2>& polygon;
    Rect area;
    size_t corners;
    Rect around;
  } cases[] = {
      {square, Rect(-1, -1, 10, 10), 4, Rect(0, 0, 4, 4)},
      {square, Rect(2, 2, 10, 10), 4, Rect(2, 2, 2, 2)},
      {square, Rect(5, 5, 2, 2), 0, Rect()},
      {triangle, Rect(0, 0, 2, 4), 4, Rect(0, 0, 2, 4)},
      {triangle, Rect(1, 1, 4, 4), 3, Rect(1, 1, 2, 2)},
  };
  for (const auto& [polygon, area, corners, around] : cases) {
    const std::vector<Vector2> kept = CutToRect(polygon, area);
    ASSERT_EQ(kept.size(), corners) << area.x << ", " << area.y;
    if (kept.empty()) continue;
    // Starts from a kept corner, because a default Rect could draw the origin into the union.
    Rect box(kept.front(), {});
    for (const Vector2 point : kept) box = box.Union(Rect(point, {}));
    EXPECT_EQ(box, around) << area.x << ", " << area.y;
  }
}

TEST(Color, ReadsAndWritesText) {
  // The short form doubles its digits, f80 to FF8800, and a missing alpha reads as full.
  EXPECT_EQ(Color::Parse("#f80")->ToHex(true), "FF8800FF");
  EXPECT_EQ(Color::Parse("#12345678")->ToHex(true), "12345678");
  EXPECT_EQ(Color::Parse("Orange")->ToHex(), "FFA500");
  for (const char* bad : {"", "#", "#12345", "#-12", "#12345g", "123456"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
  const Vector3 hsv = Color::Hex(0xC03388).ToHsv();
  EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHex(), "C03388");
}

}  // namespace
}  // namespace pelluna
