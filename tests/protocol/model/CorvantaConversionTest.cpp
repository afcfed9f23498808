/*
 * Fixes how CorvantaConversion turns positions, rotations, spawn points and instance ids into
 * their other forms. Positions are scaled by 100 and rounded, with exact halves going to the even
 * neighbour. The text readers accept several separators but differ on input that is too short:
 * some give a neutral value, others throw FormatError.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/geometry/PlxPosition.h"

namespace pelluna {
namespace {

using Convert = CorvantaConversion;

TEST(CorvantaConversion, RoundsHalvesToEven) {
  // These fractions are exact in binary, so the products are true halves: 12.5 goes to 12, 37.5 to
  // 38 and -12.5 to -12.
  EXPECT_EQ(Convert::ToCorvantaObjectPosition({0.125f, 0.375f, -0.125f})->ToString(), "x = 12, y = 38, z = -12");
  // In double precision this product would be just under 1.5.
  EXPECT_EQ(Convert::ToCorvantaPosition(Vector3(0.015f, 0, 0), 7)->ToString(), "x = 2, y = 0, z = 0, t= 7");
  EXPECT_EQ(Convert::SnapToGrid({1.234f, 0, 0}), Vector3(1.23f, 0, 0));
  // The answer is true for the points 0.006 apart and false for those 0.004 apart, so callers must
  // not read it as "close enough".
  EXPECT_FALSE(Convert::WithinServerPrecision({1.004f, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(Convert::WithinServerPrecision({1.006f, 0, 0}, {1, 0, 0}));
}

TEST(CorvantaConversion, ReadsAndWritesRotations) {
  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(Convert::QuaternionToString(turn), "(0.00, 0.71, 0.00, 0.71)");
  // Four numbers are read as the components and a fifth is ignored; three are read as Euler
  // angles, and two give the identity.
  EXPECT_EQ(Convert::QuaternionToString(Convert::QuaternionFromString("{0.1, 0.2, -0.3, 0.9, 5}")),
            "(0.10, 0.20, -0.30, 0.90)");
  EXPECT_EQ(Convert::QuaternionFromString("(0, 90, 0)"), turn);
  EXPECT_EQ(Convert::QuaternionFromString("(1, 2)"), Quaternion::Identity());
  EXPECT_EQ(Convert::StringEulerAnglesToQuaternion("0;90;0"), turn);
  EXPECT_EQ(Convert::StringEulerAnglesToQuaternion("0 90 0 1"), Quaternion::Identity());
  EXPECT_THROW(Convert::QuaternionFromString("a,b,c"), FormatError);
}

TEST(CorvantaConversion, ReadsAsMuchOfASpawnPointAsIsThere) {
  // Angles count only when all three are there, so "5 5" is dropped while the position before it
  // is kept.
  const std::pair<const char*, Convert::Spawn> cases[] = {
      {"100,200,300,0,90,0,front", {{1, 2, 3}, {0, 90, 0}, "front"}},
      {"100, 200;300 0 90 0", {{1, 2, 3}, {0, 90, 0}, {}}},
      {"100 200 300 5 5", {{1, 2, 3}, {}, {}}},
      {"100,200", {}},
  };
  for (const auto& [text, expected] : cases) {
    const Convert::Spawn spawn = Convert::ToVexoSpawnPosition(text);
    EXPECT_EQ(spawn.position, expected.position) << text;
    EXPECT_EQ(spawn.eulerAngles, expected.eulerAngles) << text;
    EXPECT_EQ(spawn.tag, expected.tag) << text;
  }
  EXPECT_THROW(Convert::ToVexoVector3("100,200"), FormatError);
}

TEST(CorvantaConversion, UnpacksInstanceIds) {
  // Without its dashes the text is read as two hex digits for each of the first three parts and
  // ten for the number. What follows those sixteen digits, here 5678, is ignored.
  EXPECT_EQ(Convert::UUIDToOID("04060000-0000-0ABC-5678"), PlxOID(4, 6, 0, 0xABC));
  EXPECT_EQ(Convert::UUIDToOID("ff0102-0000000003"), PlxOID(255, 1, 2, 3));
  EXPECT_FALSE(Convert::UUIDToOID(""));
  EXPECT_THROW(Convert::UUIDToOID("0406-0000"), FormatError);
  EXPECT_THROW(Convert::UUIDToOID("04060000-0000-0ABX"), FormatError);
}

}  // namespace

}  // namespace pelluna
