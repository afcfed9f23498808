/*
 * Checks enums declared through the PELLUNA macros, whose names and values can be listed, printed
 * and parsed at run time. The names come from the text of the declaration and the values from the
 * compiler, so the declarations here mix many ways of writing an enumerator. Flag enums also print
 * and parse combinations.
 */
#include "core/text/Enum.h"

#include <gtest/gtest.h>

namespace pelluna {
namespace {

PELLUNA_FLAGS(Sides, None = 0, Left = 1 << 0, Right = 0x2, Both = Left | Right, Top = (1 << 2), Sign = 1 << 31);
PELLUNA_ENUM_OF(Small, uint8_t, A = 'A', B);
enum class Plain { A };

struct Pet {
  // The comment, the line break and the trailing comma must not end up in the names. The values
  // are -1, 0, 5, 5 and 6.
  PELLUNA_ENUM(Mood, Unknown = -1,  // not asked yet
               Happy, Sleepy = 5, Dozy = Sleepy, Hungry, );
  Mood mood = Mood::Hungry;
};

static_assert(!NamedEnum<Plain> && !NamedEnum<int> && !FlagsEnum<Pet::Mood>);

TEST(Enum, NamesFollowTheCompilersValues) {
  using enum Pet::Mood;
  EXPECT_EQ(EnumValues<Pet::Mood>(), (std::vector{Unknown, Happy, Sleepy, Dozy, Hungry}));
  // Dozy equals Sleepy, so the name declared first is printed; 3 has no name and comes out as
  // digits.
  EXPECT_EQ(fmt::format("{} {} {} {}", Pet().mood, Dozy, Pet::Mood(3), Small::B), "Hungry Sleepy 3 B");
  EXPECT_FALSE(IsDefined(Pet::Mood(3)));
}

TEST(Enum, ParsesNamesAndDigits) {
  EXPECT_EQ(ParseEnum<Pet::Mood>("Dozy"), Pet::Mood::Sleepy);
  EXPECT_EQ(ParseEnum<Pet::Mood>("-1"), Pet::Mood::Unknown);
  EXPECT_EQ(ParseEnum<Pet::Mood>("happy", true), Pet::Mood::Happy);
  for (const char* bad : {"happy", "", "1x", "Happy, Dozy"}) EXPECT_FALSE(ParseEnum<Pet::Mood>(bad)) << bad;
  // 256 does not fit a uint8_t and must not wrap to 0.
  EXPECT_FALSE(ParseEnum<Small>("256"));
}

TEST(Enum, FlagsCombine) {
  EXPECT_EQ(EnumName(Sides::Left | Sides::Right), "Both");
  EXPECT_EQ(EnumName(Sides::Left | Sides::Top | Sides::Sign), "Left, Top, Sign");
  // 9 is 8 + 1 and 8 has no name, so the whole value is printed as a number.
  EXPECT_EQ(EnumName(Sides(9)), "9");
  EXPECT_EQ(ParseEnum<Sides>("Left, Top"), Sides::Left | Sides::Top);
  // All bits of the flag must be set, and Left has only one of the two in Both.
  EXPECT_FALSE(HasFlag(Sides::Left, Sides::Both));
}

}  // namespace
}  // namespace pelluna
