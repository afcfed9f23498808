/*
 * Converts between character indices and places in a finished layout. CaretAt and CharacterNear
 * pick a line first and then scan its glyphs; both index the lines unchecked, so there must be at
 * least one.
 */
#include "engine/text/TextLayout.h"

namespace pelluna {
namespace {

float CaretX(const TextLayout& layout, const TextLayout::Line& line, int character) {
  // A character without a glyph of its own takes the edge of the next glyph on the line, and one
  // beyond the last glyph takes the line's right end.
  for (int glyph = line.firstGlyph; glyph < line.endGlyph; ++glyph) {
    if (layout.glyphs[glyph].character >= character) return layout.glyphs[glyph].position.x;
  }
  return line.area.x + line.area.width;
}

}  // namespace

Rect TextLayout::CaretAt(int character) const {
  size_t index = 0;
  while (index + 1 < lines.size() && lines[index + 1].firstCharacter <= character) ++index;
  const Line& line = lines[index];
  return Rect(CaretX(*this, line, character), line.area.y, 0, line.area.height);
}

int TextLayout::CharacterNear(Vector2 point) const {
  size_t index = 0;
  while (index + 1 < lines.size() && point.y < lines[index].area.y) ++index;
  const Line& line = lines[index];
  for (int glyph = line.firstGlyph; glyph < line.endGlyph; ++glyph) {
    if (point.x < glyphs[glyph].position.x + glyphs[glyph].advance / 2) return glyphs[glyph].character;
  }
  // Past the last character of an earlier line, the caret would show on the next one.
  return index + 1 < lines.size() ? glyphs[line.endGlyph - 1].character : characterCount;
}

std::vector<Rect> TextLayout::AreasOf(int firstCharacter, int endCharacter) const {
  std::vector<Rect> areas;
  for (const Line& line : lines) {
    // A range that misses this line gives the same edge twice, so the width test drops it.
    const float left = CaretX(*this, line, firstCharacter);
    const float right = CaretX(*this, line, endCharacter);
    if (right > left) areas.push_back(Rect(left, line.area.y, right - left, line.area.height));
  }
  return areas;
}

}  // namespace pelluna
