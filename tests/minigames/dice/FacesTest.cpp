/*
 * Checks how a die's orientation becomes a face, what dish and value a face stands for, and how
 * dice notation is parsed. HitVector gives the direction belonging to a side, and the two readers
 * turn a direction back into a side: ReadNearFace gives 0 when no face is close enough, while
 * ReadClosestFace picks the nearer of two within a wider margin.
 */
#include <gtest/gtest.h>

#include "minigames/dice/model/Faces.h"

namespace pelluna::Dice {
namespace {

constexpr Kind kKinds[] = {Kind::D4, Kind::D6, Kind::D8, Kind::D10, Kind::D12, Kind::D20};

TEST(FacesTest, EachFaceUpReadsAsItselfByBothReadings) {
  for (const Kind kind : kKinds) {
    for (int side = 1; side <= SideCount(kind); ++side) {
      // HitVector is not relied on to have unit length, so it is normalized before it is read.
      const Vector3 up = HitVector(kind, side).Normalized();
      EXPECT_EQ(ReadNearFace(kind, up), side) << KindName(kind);
      EXPECT_EQ(ReadClosestFace(kind, up), side) << KindName(kind);
    }
    // Sides count from 1, so 0 and one past the last both give the zero vector.
    EXPECT_EQ(HitVector(kind, 0), Vector3{});
    EXPECT_EQ(HitVector(kind, SideCount(kind) + 1), Vector3{});
  }
  EXPECT_EQ(SideCount(Kind::D10), 10);
  EXPECT_EQ(SideCount(KindNamed("d20")), 20);
}

TEST(FacesTest, TheDinerReadsNothingBetweenFacesWhileTheBoardReadsTheNearer) {
  // Between two faces of the twenty-sided die, both inside the margin: the nearer one wins either way.
  const Vector3 a1 = HitVector(Kind::D20, 1), a13 = HitVector(Kind::D20, 13);
  EXPECT_EQ(ReadNearFace(Kind::D20, (a1 * 0.55f + a13 * 0.45f).Normalized()), 0);
  EXPECT_EQ(ReadClosestFace(Kind::D20, (a1 * 0.55f + a13 * 0.45f).Normalized()), 1);
  EXPECT_EQ(ReadClosestFace(Kind::D20, (a1 * 0.45f + a13 * 0.55f).Normalized()), 13);
  // 12 degrees off face 1 is too far for the diner's reading, which allows about 11.5.
  const float deg = 12 * 3.14159265f / 180;
  // The direction is tilted away from +z, the way face 1 points. At 12 degrees it reads as
  // nothing; nine tenths of that, 10.8 degrees, is within the limit.
  EXPECT_EQ(ReadNearFace(Kind::D6, {std::sin(deg), 0, std::cos(deg)}), 0);
  EXPECT_EQ(ReadNearFace(Kind::D6, {std::sin(deg * 0.9f), 0, std::cos(deg * 0.9f)}), 1);
  // Outside the margin on one axis of every face: no face.
  EXPECT_EQ(ReadClosestFace(Kind::D6, Vector3{1, 1, 1}.Normalized(), 0.3f), 0);
}

TEST(FacesTest, DishesOfTheFaces) {
  // Indexed by face. 0 and 11 lie outside the ten-sided die and both give Dessert, which is why an
  // unread die counts as one.
  const char* dishes[] = {"Dessert", "Spaghetti", "Salad",     "Coffee", "Dessert", "Burger",
                          "Salad",   "Burger",    "Spaghetti", "Coffee", "Coffee",  "Dessert"};
  const int values[] = {7, 4, 4, 2, 7, 4, 4, 4, 4, 2, 2, 7};
  for (int face = 0; face <= 11; ++face) {
    EXPECT_STREQ(GetDinerTheme(face), dishes[face]) << face;
    EXPECT_EQ(GetDinerValue(face), values[face]) << face;
  }
  EXPECT_EQ(GetDinerValue("Burger"), 4);
  // A dish that is not known gives -1, which no real dish is worth.
  EXPECT_EQ(GetDinerValue("Soup"), -1);
  EXPECT_EQ(GetRotation(0), Quaternion::Identity());
  EXPECT_NEAR(GetRotation(4).w, 0.7574992f, 1e-6f);
}

TEST(FacesTest, Notation) {
  struct Case {
    const char* text;
    bool valid;
    int count;
    const char* kind;
  };
  // A missing count means 1 and the kind comes back in lower case. A count that is not a whole
  // number still parses as valid, but with 0 dice.
  const Case cases[] = {{"1d10", true, 1, "d10"}, {"d10", true, 1, "d10"}, {"D10", true, 1, "d10"},
                        {"3d6", true, 3, "d6"},   {"0d6", true, 0, "d6"},  {"x6", false, 0, ""},
                        {"2.5d6", true, 0, "d6"}};
  for (const Case& c : cases) {
    const Throw t = ParseNotation(c.text);
    EXPECT_EQ(t.valid, c.valid) << c.text;
    EXPECT_EQ(t.count, c.count) << c.text;
    EXPECT_EQ(t.kind, c.kind) << c.text;
  }
}

}  // namespace
}  // namespace pelluna::Dice
