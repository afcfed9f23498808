/*
 * Lays out shaped text: breaks it into lines, measures them, finds a size that fits and places
 * each glyph. The constructor shapes the text once in fractions of the type size, so trying
 * another size repeats the line breaking but not the shaping. Arrange goes through the steps in
 * order: FittingSize, BreakLines, Truncate, then positions from the top line down with y pointing
 * up. Lines are ranges of glyph indices, and runOfGlyph leads from a glyph to its style.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <cmath>

namespace pelluna {
namespace {

constexpr float kLineHeight = Fonts::kAscent + Fonts::kDescent;
/// A box that was sized to its text must hold it, whatever rounding did on the way.
constexpr float kSlack = 0.05f;
// Extra advance for each bold glyph, as a fraction of the type size.
constexpr float kBoldTracking = 0.03f;

bool IsBlank(char32_t character) { return character <= ' ' || character == 0x200B; }
bool IsIdeograph(char32_t character) { return character >= 0x2E80 && character <= 0x9FFF; }

// Shaped on first use and kept, as the mark does not depend on the text.
const ShapedGlyph& Ellipsis() {
  static const ShapedGlyph glyph = [] {
    std::vector<ShapedGlyph> shaped;
    Fonts::Shape(U"\u2026", 0, shaped);
    return shaped.front();
  }();
  return glyph;
}

}  // namespace

ShapedText::ShapedText(RichText richText) : text(std::move(richText)) {
  int begin = 0;
  for (int run = 0; run < static_cast<int>(text.runs.size()); ++run) {
    const int end = text.runs[run].end;
    Fonts::Shape(std::u32string_view(text.characters).substr(begin, end - begin), begin, glyphs);
    // Resizing gives just the newly added glyphs this run's number, keeping both vectors equally
    // long.
    runOfGlyph.resize(glyphs.size(), run);
    begin = end;
  }
}

// Styles can subtract from the size: -50 on a base of 40 would be -10, which is held at 0.
float ShapedText::SizeOf(int glyph, float size) const { return std::max(0.0f, Style(runOfGlyph[glyph]).SizeAt(size)); }

float ShapedText::AdvanceOf(int glyph, float size) const {
  const char32_t character = CharacterOf(glyph);
  // A glyph without an advance, such as a combining mark, must stay at 0 even in bold, or it would
  // push the next letter away.
  if (character == '\n' || character == '\r' || glyphs[glyph].advance == 0) return 0;
  // A tab was shaped as a space, so it is as wide as four of them.
  const float advance = glyphs[glyph].advance * (character == '\t' ? 4.0f : 1.0f);
  return (advance + (Style(runOfGlyph[glyph]).bold ? kBoldTracking : 0)) * SizeOf(glyph, size);
}

// Needs a glyph before this one. Glyphs made from the same character stay together.
bool ShapedText::MayBreakBefore(int glyph) const {
  if (glyphs[glyph].character == glyphs[glyph - 1].character) return false;
  const char32_t before = CharacterOf(glyph - 1);
  // A hyphen allows a break inside a word such as well-known, but not after a leading minus as in
  // -5.
  const bool hyphen = before == '-' && glyph > 1 && !IsBlank(CharacterOf(glyph - 2));
  const bool betweenEmoji = glyphs[glyph].id.face == Typeface::Emoji && glyphs[glyph - 1].id.face == Typeface::Emoji;
  return IsBlank(before) || hyphen || betweenEmoji || IsIdeograph(before);
}

// Takes glyphs until one no longer fits, then falls back to the last place for a break. With
// advances of 10 and a width of 35, "ab cd" yields "ab " with a width of 20. The first glyph is
// accepted however wide it is, so BreakLines gets ahead on every call.
ShapedText::Line ShapedText::TakeLine(int begin, float size, float width) const {
  Line line{.begin = begin, .end = begin};
  Line atLastBreak = line;
  float pen = 0;
  for (int glyph = begin; glyph < GlyphCount(); ++glyph) {
    const char32_t character = CharacterOf(glyph);
    const float advance = AdvanceOf(glyph, size);
    // Blanks hang over the end of a line, so only visible glyphs can start a new one.
    if (glyph > begin && !IsBlank(character) && advance > 0) {
      if (MayBreakBefore(glyph)) atLastBreak = line;
      if (pen + advance > width + kSlack) {
        // Marks just the line that is cut at this glyph; the copy made at the last break stays
        // unmarked.
        line.splitsWord = true;
        return atLastBreak.end > begin ? atLastBreak : line;
      }
    }
    pen += advance;
    // Trailing blanks are left out of the width, so they affect neither fitting nor alignment.
    if (!IsBlank(character)) line.width = pen;
    line.size = std::max(line.size, SizeOf(glyph, size));
    line.end = glyph + 1;
    if (character == '\n') break;
  }
  return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float size, float width) const {
  std::vector<Line> lines;
  for (int begin = 0; begin < GlyphCount(); begin = lines.back().end) lines.push_back(TakeLine(begin, size, width));
  // Empty text and text that ends in a line break get a last line without glyphs. The list is
  // therefore never empty, which Truncate and Arrange rely on.
  if (lines.empty() || text.characters.back() == '\n') {
    lines.push_back({.begin = GlyphCount(), .end = GlyphCount(), .size = size});
  }
  return lines;
}

Vector2 ShapedText::Extent(const std::vector<Line>& lines, float lineSpacing) {
  Vector2 extent(0, 0);
  for (const Line& line : lines) {
    extent.x = std::max(extent.x, line.width);
    // Spacing applies between lines and not below the last: two lines of size 20 at spacing 1.5
    // take 36 + 24 = 60.
    extent.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : lineSpacing);
  }
  return extent;
}

Vector2 ShapedText::Measure(const TextFormat& format, float width) const {
  return Extent(BreakLines(format.size, format.wrap ? width : kUnbounded), format.lineSpacing);
}

// Gives the width below which a word would have to be split, a word being what lies between two
// possible breaks.
float ShapedText::WidestWord(float size) const {
  float widest = 0;
  float word = 0;
  for (int glyph = 0; glyph < GlyphCount(); ++glyph) {
    if (IsBlank(CharacterOf(glyph))) {
      word = 0;
      continue;
    }
    if (glyph > 0 && MayBreakBefore(glyph)) word = 0;
    word += AdvanceOf(glyph, size);
    widest = std::max(widest, word);
  }
  return widest;
}

float ShapedText::FittingSize(const TextFormat& format, const Rect& box) const {
  const auto fits = [&](float size) {
    const std::vector<Line> lines = BreakLines(size, format.wrap ? box.width : kUnbounded);
    const Vector2 extent = Extent(lines, format.lineSpacing);
    // A split word counts as not fitting, so the size shrinks before words are broken.
    return extent.x <= box.width + kSlack && extent.y <= box.height + kSlack &&
           std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.splitsWord; });
  };
  if (format.minSize <= 0 || format.minSize >= format.size || fits(format.size)) return format.size;
  float small = format.minSize;
  float large = format.size;
  // The large end is known not to fit; the small end fits or is still the minimum, which is
  // returned if nothing fits. Eight halvings narrow a range of 20 to 0.08.
  for (int step = 0; step < 8; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

bool ShapedText::Truncate(std::vector<Line>& lines, const TextFormat& format, const Rect& box, float size) const {
  // The first line is kept even if the box is too low for it.
  size_t kept = 1;
  float top = lines[0].size * kLineHeight * format.lineSpacing;
  while (kept < lines.size() && top + lines[kept].size * kLineHeight <= box.height + kSlack) {
    top += lines[kept++].size * kLineHeight * format.lineSpacing;
  }
  if (kept == lines.size() && lines.back().width <= box.width + kSlack) return false;
  lines.resize(kept);

  Line& last = lines.back();
  const float mark = Ellipsis().advance * size;
  // Summed afresh, because the line's width left out its trailing blanks. With a mark of 10 and
  // eight glyphs of 12, the sum is 106; in a box of 100, one glyph goes and 94 remain.
  last.width = mark;
  for (int glyph = last.begin; glyph < last.end; ++glyph) last.width += AdvanceOf(glyph, size);
  // Blanks go too, so that the mark stands right behind a visible glyph.
  while (last.end > last.begin && (last.width > box.width || IsBlank(CharacterOf(last.end - 1)))) {
    last.width -= AdvanceOf(--last.end, size);
  }
  return true;
}

TextLayout ShapedText::Arrange(const TextFormat& format, const Rect& box) const {
  TextLayout layout;
  const float size = layout.size = FittingSize(format, box);
  std::vector<Line> lines = BreakLines(size, format.wrap ? box.width : kUnbounded);
  layout.truncated = format.ellipsis && Truncate(lines, format, box, size);

  const auto characterAt = [&](int glyph) {
    return glyph < GlyphCount() ? glyphs[glyph].character : static_cast<int>(text.characters.size());
  };
  const float height = Extent(lines, format.lineSpacing).y;
  // An alignment of 0 puts the text at the bottom of the box and 1 at the top. Text 40 high in a
  // box of 100 at 0.5 starts at 30 + 40 = 70.
  float top = box.y + (box.height - height) * format.alignment.y + height;
  for (const Line& line : lines) {
    const float left = box.x + (box.width - line.width) * format.alignment.x;
    const float baseline = top - line.size * Fonts::kAscent;
    const int firstGlyph = static_cast<int>(layout.glyphs.size());
    float pen = left;
    for (int glyph = line.begin; glyph < line.end; ++glyph) {
      const ShapedGlyph& shaped = glyphs[glyph];
      const float glyphSize = SizeOf(glyph, size);
      const float advance = AdvanceOf(glyph, size);
      layout.glyphs.push_back({shaped.id,
                               Vector2(pen + shaped.offsetX * glyphSize, baseline + shaped.offsetY * glyphSize),
                               glyphSize, advance, shaped.character, runOfGlyph[glyph], IsBlank(CharacterOf(glyph))});
      pen += advance;
    }
    if (layout.truncated && &line == &lines.back()) {
      // The mark has the label's own size but the run of the last kept glyph, and stands for the
      // first character that was cut.
      layout.glyphs.push_back({Ellipsis().id, Vector2(pen, baseline), size, Ellipsis().advance * size,
                               characterAt(line.end), runOfGlyph[std::max(line.end - 1, 0)], false});
    }
    // This width comes from the pen, so unlike the line's own it includes trailing blanks.
    layout.lines.push_back({firstGlyph, static_cast<int>(layout.glyphs.size()), characterAt(line.begin),
                            Rect(left, top - line.size * kLineHeight, pen - left, line.size * kLineHeight)});
    top -= line.size * kLineHeight * format.lineSpacing;
  }
  layout.characterCount = characterAt(lines.back().end);
  return layout;
}

}  // namespace pelluna
