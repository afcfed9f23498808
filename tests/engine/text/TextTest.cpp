/*
 * Follows text from markup to glyph pictures: parsing yields characters and styled runs, shaping
 * turns them into glyphs, arranging sets those in a box, and the atlas stores their pictures.
 * Expected widths are mostly measured with WidthOf instead of written as numbers, so they follow
 * the font. Such comparisons hold only while both sides use the same text size.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/text/Utf8.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"

namespace pelluna {
namespace {

ShapedText Shaped(std::string_view markup) { return ShapedText(RichText::Parse(markup)); }
// Measures at the default format, whose size the tests below take to be 28.
float WidthOf(std::string_view markup) { return Shaped(markup).Measure({}).x; }

/// The lines of the text in a box as wide as `widest`, joined by bars.
std::string Lines(std::string_view text, std::string_view widest) {
  const ShapedText shaped = Shaped(text);
  const TextLayout layout = shaped.Arrange({}, Rect(0, 0, WidthOf(widest), 1000));
  std::u32string joined = shaped.Characters();
  for (size_t line = layout.lines.size() - 1; line > 0; --line) joined.insert(layout.lines[line].firstCharacter, U"|");
  return Utf8::Encode(joined);
}

TEST(RichText, TagsNestAndCloseInAnyOrder) {
  const RichText text = RichText::Parse("a<B>b<color=\"#ff0000\">c</b><size=150%>d</color></size>e");
  ASSERT_EQ(text.characters, U"abcde");
  ASSERT_EQ(text.runs.size(), 5u);
  EXPECT_TRUE(text.runs[2].style.bold);
  // The bold closed before "d" though the colour opened inside it, so "d" is still red, and 150%
  // of 20 gives 30.
  EXPECT_FALSE(text.runs[3].style.bold);
  EXPECT_EQ(text.runs[3].style.color, Color::Red());
  EXPECT_EQ(text.runs[3].style.SizeAt(20), 30);
  EXPECT_FALSE(text.runs[4].style.color);
}

TEST(RichText, WhatIsNoTagIsShown) {
  for (const char* text : {"I <3 you", "a < b > c", "<link>x</link>", "</b>", "<size=nan>", "<color=#12>", "<>", "<"}) {
    EXPECT_EQ(Utf8::Encode(RichText::Parse(text).characters), text);
  }
  EXPECT_EQ(RichText::Parse("<noparse><b></noparse>x<br>").characters, U"<b>x\n");
}

TEST(ShapedText, BreaksLinesAtBlanksHyphensAndInsideOverlongWords) {
  EXPECT_EQ(Lines("one two three", "one two"), "one two |three");
  EXPECT_EQ(Lines("merry-go-round", "merry-go-"), "merry-go-|round");
  EXPECT_EQ(Lines("oooooooo", "ooo"), "ooo|ooo|oo");
  // A line break belongs to the line it ends, and one at the very end opens an empty last line.
  EXPECT_EQ(Lines("a\n\nb\n", "wide"), "a\n|\n|b\n|");
  // However narrow the box, each line takes one character.
  EXPECT_EQ(Lines("ab", ""), "a|b");
  EXPECT_EQ(Lines("", ""), "");
}

TEST(ShapedText, TheWidestWordIsTheWidestPieceThatNoLineBreaksInside) {
  const struct {
    const char* text;
    float widest;
  } cases[] = {
      {"one three two", WidthOf("three")},
      {"merry-go-round", std::max(WidthOf("merry-"), WidthOf("round"))},
      {"  Strawberry\n", WidthOf("Strawberry")},
      {"", 0},
  };
  for (const auto& each : cases) EXPECT_NEAR(Shaped(each.text).WidestWord(28), each.widest, 0.01f) << each.text;
  // Half the size gives half the width.
  EXPECT_NEAR(Shaped("Strawberry").WidestWord(14), WidthOf("Strawberry") / 2, 0.01f);
}

TEST(ShapedText, AnEmojiSequenceIsOneGlyph) {
  for (const char* emoji : {"🐶", "❤️", "👍🏽", "👨‍👩‍👧", "🇨🇦", "1️⃣"}) {
    const TextLayout layout = Shaped(emoji).Arrange({}, Rect(0, 0, 500, 50));
    EXPECT_EQ(layout.glyphs[0].id.face, Typeface::Emoji) << emoji;
    EXPECT_NEAR(layout.lines[0].area.width, WidthOf("🐶"), 0.01f) << emoji;
  }
  // Glyph index 0 is a font's picture for a missing character.
  for (const auto& glyph : Shaped("“It’s” é… Ж").Arrange({}, Rect(0, 0, 500, 50)).glyphs) EXPECT_NE(glyph.id.index, 0);
}

TEST(ShapedText, ShrinksToFitRatherThanSplitAWord) {
  const TextFormat format{.size = 28, .minSize = 10};
  const ShapedText text = Shaped("Strawberry");
  EXPECT_EQ(text.Arrange(format, Rect(0, 0, 500, 100)).size, 28);
  // Half the width needed at 28 forces the size down to about 14; the 5 by 5 box below stops at
  // minSize, though the word still does not fit.
  EXPECT_NEAR(text.Arrange(format, Rect(0, 0, WidthOf("Strawberry") / 2, 100)).size, 14, 0.1f);
  EXPECT_EQ(text.Arrange(format, Rect(0, 0, 5, 5)).size, 10);
}

TEST(ShapedText, EllipsisKeepsTheTextInsideItsBox) {
  const Rect box(0, 0, 120, 70);
  const TextLayout layout = Shaped("the quick brown fox jumps over the dog").Arrange({.ellipsis = true}, box);
  EXPECT_TRUE(layout.truncated);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_LE(layout.glyphs.back().position.x + layout.glyphs.back().advance, box.width);
  EXPECT_FALSE(Shaped("fox").Arrange({.ellipsis = true}, box).truncated);
}

TEST(TextLayout, CaretsAndPointsAgree) {
  const TextLayout layout = Shaped("first\nfine 🐶!").Arrange({.alignment = {0.5f, 0.5f}}, Rect(-100, -50, 200, 100));
  for (int character = 0; character <= layout.characterCount; ++character) {
    EXPECT_EQ(layout.CharacterNear(layout.CaretAt(character).Center()), character);
  }
  // A point far above and to the right picks the end of the first line, before its line break at
  // index 5.
  EXPECT_EQ(layout.CharacterNear({999, 999}), 5);
  // Characters 3 to 8 cross the line break, so they need one area on either line.
  EXPECT_EQ(layout.AreasOf(3, 8).size(), 2u);
}

TEST(GlyphAtlas, PicturesNeverOverlapAndSpillOntoNewPages) {
  std::u32string characters = U"Pelluna";
  for (char32_t animal = 0x1F400; animal < 0x1F43E; ++animal) characters += animal;
  std::vector<ShapedGlyph> glyphs;
  Fonts::Shape(characters, 0, glyphs);

  GlyphAtlas atlas;
  std::set<const AtlasEntry*> entries;
  // Entries are kept by address, so the atlas must not move them as later glyphs are added.
  for (const ShapedGlyph& glyph : glyphs) entries.insert(&atlas.Find(glyph.id));
  // The two "l" of "Pelluna" share one entry, hence one fewer than the characters.
  EXPECT_EQ(entries.size(), characters.size() - 1);
  EXPECT_EQ(atlas.Pages().size(), 3u);
  for (const AtlasEntry* entry : entries) {
    ASSERT_GE(entry->page, 0);
    for (const AtlasEntry* other : entries) {
      EXPECT_FALSE(entry != other && entry->page == other->page && entry->uv.Overlaps(other->uv));
    }
  }
}

}  // namespace
}  // namespace pelluna
