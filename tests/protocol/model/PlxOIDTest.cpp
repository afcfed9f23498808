/*
 * Checks how PlxOID packs, prints, compares and guards its parts, and what the RootConst lookups
 * return for keys they don't hold. An id with no value and an id of zero are two different states,
 * and the tests keep them apart.
 */
#include <gtest/gtest.h>

#include "protocol/model/RootConst.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

TEST(PlxOID, PacksAndPrints) {
  // Three parts of 8 bits and a number of 40 fill all 64 bits, which reads as -1 when signed.
  EXPECT_EQ(PlxOID(255, 255, 255, PlxOID::kNumMask).ToLong(), -1);
  EXPECT_EQ(PlxOID(RootConst::zap_zone_ID), RootConst::zap_game_OID);
  EXPECT_EQ(fmt::format("{}", PlxOID(RootConst::arcade_zone_ID)), "OID=4-16-0-9229096");
  EXPECT_EQ(PlxOID(4, 6, 0, 0).ToString("pet"), "pet=~");
  // The caret is exclusive or: the upper half of the packed id is 256 and the lower half 2, so the
  // sum is 31 * 258 + 31 = 8029.
  EXPECT_EQ(PlxOID(0, 0, 1, 2).GetHashCode(), 31 * (256 ^ 2) + 31);
  EXPECT_EQ(PlxOIDIntPair(PlxOID(4, 6, 0, 7), std::nullopt).ToString(), "OID = OID=4-6-0-7, ordinal = ");
}

TEST(PlxOID, NoneDiffersFromUnset) {
  PlxOID id(4, 6, 0, 7);
  id.Set(nullptr);
  EXPECT_NE(id, nullptr);
  EXPECT_NE(id, PlxOID(4, 6, 1, 7));
  EXPECT_EQ(PlxOID(), nullptr);
  EXPECT_NE(PlxOID(), PlxOID::Unset());
  EXPECT_EQ(PlxOID(0), PlxOID::Unset());
}

TEST(PlxOID, KeepsItsNumberWhenGivenOneOutOfRange) {
  PlxOID id(4, 6, 0, 7);
  // The mask plus one is 2 to the 40th, the first number that doesn't fit. The range is checked
  // before anything is stored, so the 7 survives.
  EXPECT_EQ(samples::FailureOf([&] { id.SetObjectNumber(PlxOID::kNumMask + 1); }),
            "OID.ObjectNumber: ID 1099511627776 out of range");
  EXPECT_EQ(id.ObjectNumber(), 7);
}

TEST(RootConst, LookupsFallBackOutsideTheirTables) {
  EXPECT_EQ(RootConst::GetItemQualityIndexRarity(7), "PibbCash Item High");
  EXPECT_FLOAT_EQ(RootConst::GetItemQualityIndexRarityColor(7).r, 0xB2 / 255.0f);
  for (const int index : {0, 13}) {
    EXPECT_EQ(RootConst::GetItemQualityIndexRarity(index), "");
    EXPECT_EQ(RootConst::GetItemQualityIndexRarityColor(index), Color(0, 0, 0, 1));
  }
  EXPECT_EQ(RootConst::GetStoreName(777), "777");
}

}  // namespace
}  // namespace pelluna
