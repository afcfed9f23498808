#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pelluna {

/// Characters are taken from the text face; what it lacks comes from the emoji face, then from the fallback.
enum class Typeface : uint8_t { Text, Emoji, Fallback };

struct GlyphId {
  Typeface face = Typeface::Text;
  uint16_t index = 0;
};

/// A glyph of shaped text. Lengths are fractions of the type size.
struct ShapedGlyph {
  GlyphId id;
  /// The first of the characters that it stands for.
  int character = 0;
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

/// The picture of a glyph, top row first: RGBA for emoji, else one distance value a pixel.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  bool colored = false;
  std::vector<uint8_t> pixels;
  /// The upper left corner seen from the pen, and the size of a pixel, as fractions of the type size.
  float left = 0;
  float top = 0;
  float pixelSize = 0;
};

/// The game's typefaces. They are opened on first use, which throws IoError if one is missing. Main thread only.
namespace Fonts {

/// A line reaches this far above and below its baseline; capitals sit in the middle of it.
inline constexpr float kAscent = 0.95f;
inline constexpr float kDescent = 0.25f;
/// A distance value is 0.5 on the outline, and changes by this much over one type size (upward inside the glyph).
inline constexpr float kDistancePerEm = 2.8f;

/// Appends the glyphs of `characters`, which are numbered from `firstCharacter`.
void Shape(std::u32string_view characters, int firstCharacter, std::vector<ShapedGlyph>& glyphs);

GlyphBitmap Rasterize(GlyphId glyph);

}  // namespace Fonts
}  // namespace pelluna
