#pragma once

#include <limits>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace pelluna {

struct TextFormat {
  float size = 28;
  /// If above 0, the size shrinks as far as this until the text fits its box.
  float minSize = 0;
  float lineSpacing = 1;
  bool wrap = true;
  /// What does not fit the box is left out, and an ellipsis says so.
  bool ellipsis = false;
  /// Where the text sits in its box: (0, 0) is lower left, (1, 1) upper right.
  Vector2 alignment{0, 1};
};

/// A text turned into glyphs once, which can then be measured and set at any size and width cheaply.
class ShapedText {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  ShapedText() = default;
  explicit ShapedText(RichText text);

  const std::u32string& Characters() const { return text.characters; }
  const TextStyle& Style(int run) const { return text.runs[run].style; }

  /// The room that the text takes at the format's full size when lines may be `width` long.
  Vector2 Measure(const TextFormat& format, float width = kUnbounded) const;
  TextLayout Arrange(const TextFormat& format, const Rect& box) const;
  /// The width of the widest piece that lines never break inside, at `size`.
  float WidestWord(float size) const;

 private:
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
    /// Of the largest type on the line.
    float size = 0;
    bool splitsWord = false;
  };

  std::vector<Line> BreakLines(float size, float width) const;
  Line TakeLine(int begin, float size, float width) const;
  float FittingSize(const TextFormat& format, const Rect& box) const;
  bool Truncate(std::vector<Line>& lines, const TextFormat& format, const Rect& box, float size) const;
  static Vector2 Extent(const std::vector<Line>& lines, float lineSpacing);

  int GlyphCount() const { return static_cast<int>(glyphs.size()); }
  char32_t CharacterOf(int glyph) const { return text.characters[glyphs[glyph].character]; }
  float SizeOf(int glyph, float size) const;
  float AdvanceOf(int glyph, float size) const;
  bool MayBreakBefore(int glyph) const;

  RichText text;
  std::vector<ShapedGlyph> glyphs;
  std::vector<int> runOfGlyph;
};

}  // namespace pelluna
