/*
 * Runs texts through the setText function that ValueTypeOf gives for an id, and checks both its
 * answer and the value it leaves behind.
 */
#include <gtest/gtest.h>

#include "protocol/components/OidField.h"

namespace pelluna {
namespace {

TEST(OidFieldTest, ContentWritesAnIdAsItShowsItself) {
  const ValueType& type = ValueTypeOf<PlxOID>();
  const PlxOID kept(4, 6, 0, 9);
  struct Case {
    const char* text;
    std::optional<PlxOID> read;
  };
  const Case cases[] = {
      {"4-15-0-733894719", PlxOID(4, 15, 0, 733894719)},
      {"OID=4-6-1-42", PlxOID(4, 6, 1, 42)},
      {"4-15-0-1099511627775", PlxOID(4, 15, 0, PlxOID::kNumMask)},
      {"4-15-0-1099511627776", std::nullopt},  // beyond the id's 40 bits
      {"4-256-0-1", std::nullopt},
      {"4--1-0-1", std::nullopt},
      {"4-15-0", std::nullopt},
      {"4-15-0-", std::nullopt},
      {"4-15-0-1-2", std::nullopt},
      {"733894719", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, read] : cases) {
    // Each row starts from kept, an id that no row reads as, so a refused text that still changed
    // part of the value would show.
    PlxOID value = kept;
    EXPECT_EQ(type.setText(&value, text), read.has_value()) << text;
    EXPECT_EQ(value, read.value_or(kept)) << text;
  }
}

}  // namespace
}  // namespace pelluna
