/*
 * Pins how String treats none, a state apart from empty text, how it mixes with standard strings,
 * and how Utf8 counts, converts and rejects bytes.
 */
#include "core/text/String.h"

#include <gtest/gtest.h>

#include "core/text/Utf8.h"

namespace pelluna {
namespace {

TEST(String, NoneReadsAsEmptyButEqualsOnlyNone) {
  const String none;
  EXPECT_TRUE(none == nullptr);
  EXPECT_TRUE(none != "" && none != std::string() && none != std::string_view() && none != String(""));
  // None also has its own place in the order, before the empty text.
  EXPECT_LT(none, String(""));
  EXPECT_EQ(none + none, "");
  EXPECT_EQ(fmt::format("[{}|{:>3}]", none, String("a")), "[|  a]");
  EXPECT_EQ(none.Or("x"), "x");
  EXPECT_EQ(String("").Or("x"), "");
}

TEST(String, MixesWithStandardText) {
  const String name = "b";
  std::string text = name;
  text = "a" + name + std::string("c") + std::string_view("d") + 'e';
  text += name;
  EXPECT_EQ(text + name, "abcdebb");
  EXPECT_TRUE(std::string("b") == name && std::string_view("b") == name && "b" == name);
}

TEST(Utf8, CountsCharactersAndSurvivesMalformedBytes) {
  // The characters take 1, 2, 3 and 4 bytes, so ten bytes count as four.
  const std::string text = "aé€🐶";
  EXPECT_EQ(String(text).Length(), 4);
  EXPECT_EQ(Utf8::ToUtf16(text), u"aé€🐶");
  EXPECT_EQ(Utf8::FromUtf16(u"aé€🐶"), text);
  // In turn: a cut-off sequence, an overlong zero, a surrogate, an overlong form and a lone
  // continuation byte.
  for (const char* bad : {"\xF0\x9F", "\xC0\x80", "\xED\xA0\x80", "\xE0\x80\x80", "\x80"}) {
    EXPECT_FALSE(Utf8::IsValid(bad));
    EXPECT_EQ(Utf8::Decode(bad)[0], Utf8::kReplacement);
  }
}

}  // namespace
}  // namespace pelluna
