#pragma once

#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "engine/text/Fonts.h"

namespace pelluna {

/// A text set in a box, in the box's own space with y up. There is always at least one line.
struct TextLayout {
  struct Glyph {
    GlyphId id;
    /// The pen on the baseline.
    Vector2 position;
    float size = 0;
    float advance = 0;
    int character = 0;
    int run = 0;
    bool blank = false;
  };

  struct Line {
    int firstGlyph = 0;
    int endGlyph = 0;
    int firstCharacter = 0;
    Rect area;
  };

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  int characterCount = 0;
  /// The type size that was chosen.
  float size = 0;
  bool truncated = false;

  /// Where a caret before that character stands: a rectangle of no width, as high as its line.
  Rect CaretAt(int character) const;
  /// The caret position nearest to a point.
  int CharacterNear(Vector2 point) const;
  /// One rectangle for each line that has characters of the range.
  std::vector<Rect> AreasOf(int firstCharacter, int endCharacter) const;
};

}  // namespace pelluna
