/*
 * Checks the text helpers by fixed examples: splitting, editing by character, ordering, parsing,
 * number formatting, patterns and encodings. The tests share no state. Bad input shows in two
 * ways: Try functions return an empty result, while the plain parsers, the Base64 and Hex decoders
 * and the Pattern constructor throw FormatError.
 */
#include "core/text/Text.h"

#include <gtest/gtest.h>

#include "core/data/Encoding.h"
#include "core/diagnostics/Error.h"
#include "core/text/Format.h"
#include "core/text/Parse.h"
#include "core/text/Pattern.h"

namespace pelluna {
namespace {

using Parts = List<String>;

TEST(Text, SplitsAndJoins) {
  // Four separators give five parts, empty ones included, so joining them with the same separator
  // restores the text.
  EXPECT_EQ(Text::Split(",a,,b,", ','), (Parts{"", "a", "", "b", ""}));
  EXPECT_EQ(Text::Split("", "::"), Parts{""});
  EXPECT_EQ(Text::SplitAny("a b;;c", " ;", Text::EmptyParts::Drop), (Parts{"a", "b", "c"}));
  // A carriage return with its line feed is one break, and a break at the very end opens no
  // further line.
  EXPECT_EQ(Text::Lines("a\r\n\nb\n"), (Parts{"a", "", "b"}));
  EXPECT_EQ(Text::Join(", ", Parts{"", "a"}), ", a");
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Text::Trim(" \t\n"), "");
}

TEST(Text, WorksInCharacters) {
  EXPECT_EQ(Text::ToUpper("zoë"), "ZOË");
  EXPECT_EQ(Text::Substring("é🐶cd", 1, 2), "🐶c");
  EXPECT_EQ(Text::IndexOf("é🐶é", "é", 1), 2);
  EXPECT_EQ(Text::PadLeft("é", 3, '.'), "..é");
  EXPECT_THROW(Text::Substring("é", 2), OutOfRangeError);
  // Letters decide first, with accented ones after z, then length, and case last with lower before
  // upper: "al" precedes "Al", yet "Al" precedes "B".
  Parts names = {"bo", "Al", "Cy", "al", "Zoë", "zoe", "Ébé", "éb", "B", "Émile", "a"};
  names.Sort(Text::CompareAlphabetically);
  EXPECT_EQ(names, (Parts{"a", "al", "Al", "B", "bo", "Cy", "zoe", "Zoë", "éb", "Ébé", "Émile"}));
  EXPECT_EQ(Text::CompareAlphabetically("Al", "Al"), 0);
  const struct {
    const char* a;
    const char* b;
    int order;
  } pairs[] = {{"Fern", "fern 2", -1}, {"fern 2", "Fern", 1}, {"Émile", "émile", 1}, {"zoë", "ZOE", 1},
               {"Zoë", "zoe!", 1},     {"", "", 0},           {"a", "", 1},          {"B", "a", 1}};
  for (const auto& row : pairs) EXPECT_EQ(Text::CompareAlphabetically(row.a, row.b), row.order) << row.a << row.b;
  EXPECT_EQ(static_cast<uint32_t>(Text::StableHash("foobar")), 0xBF9CF968u);
}

TEST(Parse, TakesTheWholeTextOrNothing) {
  EXPECT_EQ(Parse::TryInt(" +12 "), 12);
  EXPECT_EQ(Parse::TryInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Parse::TryFloat("-.5e1"), -5.0f);
  EXPECT_EQ(Parse::TryBool("TRUE"), true);
  // The last is one more than the largest int.
  for (const char* bad : {"", "+", "+-1", "1 2", "12a", "1.0", "0x10", "2147483648"})
    EXPECT_FALSE(Parse::TryInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1e99", "1f"}) EXPECT_FALSE(Parse::TryFloat(bad)) << bad;
  EXPECT_THROW(Parse::UInt64("-1"), FormatError);
}

TEST(Format, WritesNumbersForPeople) {
  EXPECT_EQ(Format::Grouped(-123456), "-123,456");
  EXPECT_EQ(Format::Grouped(1000000), "1,000,000");
  // The width counts digits, not the sign.
  EXPECT_EQ(Format::Padded(-7, 2), "-07");
  // The half goes up to 3 here, whereas Math::RoundToInt takes 2.5 to the even 2.
  EXPECT_EQ(Format::Fixed(2.5, 0), "3");
  EXPECT_EQ(Format::Fixed(-0.001, 2), "0.00");
  EXPECT_EQ(Format::UpToDecimals(100, 2), "100");
  EXPECT_EQ(Format::Number(0.1f + 0.2f), "0.3");
  // An inserted argument is not scanned again, doubled braces become single ones, and a slot with
  // no argument or no closing brace stays as written.
  EXPECT_EQ(Format::Fill("{1}: {0:00} {0:D3} {2:N0} {{0}} {3} {x", 7, "{0}", 1200), "{0}: 07 007 1,200 {0} {3} {x");
}

TEST(Pattern, FindsAndReplaces) {
  // The named group also takes number 1, so $3 in the replacement below means the digits.
  const Pattern pair(R"((?<key>\w+)(=(\d+))?;)");
  const auto matches = pair.FindAll("é=1; b;");
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0][pair.GroupNumber("key")], "é");
  EXPECT_TRUE(matches[1][3].IsNone());
  EXPECT_EQ(pair.Replace("a=1; b;", "$3$$$1"), "1$a $b");
  // An empty match steps over the whole é, not one of its bytes, and the empty place between x and
  // b still counts after x is replaced.
  EXPECT_EQ(Pattern("x*").Replace("éxb", "-"), "-é--b-");
  // The first alternative alone would stop after a, so a whole match has to try the second.
  EXPECT_TRUE(Pattern("a|ab").MatchesWhole("ab"));
  EXPECT_FALSE(Pattern("a").MatchesWhole("a\xFF"));
  EXPECT_TRUE(Pattern(Pattern::Escape("A.(b"), Pattern::Case::Ignore).IsMatch("\xFF a.(B"));
  EXPECT_THROW(Pattern("("), FormatError);
}

TEST(Encoding, MatchesTheStandardsAndRefusesTheRest) {
  for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(ToText(Base64::Decode(encoded)), plain);
  }
  // Missing padding, too much of it, nothing but padding, text after it, and a character outside
  // the alphabet.
  for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Z*=="})
    EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
  EXPECT_EQ(Hex::Encode(Hex::Decode("00fF1a")), "00FF1A");
  EXPECT_THROW(Hex::Decode("abc"), FormatError);
  EXPECT_EQ(Url::Encode("a b/é~"), "a%20b%2F%C3%A9~");
  // A plus sign means a space in a query, and the incomplete %4 is kept as it stands.
  EXPECT_EQ(Url::DecodeQuery("a+%2B%c3%a9%4"), "a +é%4");
}

}  // namespace
}  // namespace pelluna
