/*
 * Turns characters into positioned glyphs, and glyphs into pictures. Shape cuts the text into
 * stretches that share a typeface, as FaceFor chooses, and ShapeWith runs each through HarfBuzz;
 * Rasterize later draws a glyph by its index with FreeType. Both reach the fonts through one
 * Library, which opens a face when it is first asked for and lends out a single shaping buffer.
 * Results are scaled to fractions of the type size, so that shaping and drawing agree whatever
 * units a font uses.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/diagnostics/Error.h"
#include "engine/text/Symbols.h"

namespace pelluna {
namespace {

constexpr int kRasterSize = 56;
constexpr int kSpread = 10;
// A distance field spans the spread on both sides of the outline, so a value changes by 1 over 20
// pixels. An em of 56 pixels therefore makes 56 / 20 = 2.8.
static_assert(Fonts::kDistancePerEm == kRasterSize / (2.0f * kSpread));
/// Emoji are drawn a little smaller than their font would have them, to sit well beside letters.
constexpr float kEmojiScale = 0.92f;

// Makes a C release function part of the pointer's type, so an Owned handle needs no room for a
// deleter.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// One font file, open both for shaping and for drawing.
class Face {
 public:
  Face(FT_Library library, const char* path) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, path, 0, &opened) != 0) throw IoError("Cannot open the font {}", path);
    outlines.reset(opened);
    // A font of ready-made bitmaps cannot be set to just any pixel size, so its last listed one is
    // selected. Rasterize reads the resulting size back from the face.
    if (FT_HAS_FIXED_SIZES(opened)) {
      FT_Select_Size(opened, opened->num_fixed_sizes - 1);
    } else {
      FT_Set_Pixel_Sizes(opened, 0, kRasterSize);
    }
    // These two handles are dropped when the constructor ends; HarfBuzz counts references, and the
    // font keeps the face and its data alive.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    shaper.reset(hb_font_create(tables.get()));
    unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
  }

  bool Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), character, &glyph);
  }

  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
  float unitsPerEm = 1;
};

class Library {
 public:
  static Library& Instance() {
    static Library library;
    return library;
  }

  Face& operator[](Typeface typeface) {
    static constexpr const char* kFiles[] = {PELLUNA_TEXT_FONT, PELLUNA_EMOJI_FONT, PELLUNA_FALLBACK_FONT};
    const auto index = static_cast<size_t>(typeface);
    if (!faces[index]) faces[index] = std::make_unique<Face>(freeType.get(), kFiles[index]);
    return *faces[index];
  }

  hb_buffer_t* Buffer() const { return buffer.get(); }

 private:
  Library() {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw IoError("Cannot start the font library");
    freeType.reset(started);
    // The bsdf module makes distance fields out of bitmaps. Its spread has to equal kSpread, or
    // kDistancePerEm would no longer describe the values.
    FT_Property_Set(started, "bsdf", "spread", &kSpread);
  }

  // Declared before the faces, so that it is destroyed after them: a face must be closed while its
  // FreeType library still exists.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  std::array<std::unique_ptr<Face>, 3> faces;
};

// Picks the face for one character, heeding a variation selector right behind it. A heart followed
// by U+FE0F skips the text face even if that has a heart; followed by U+FE0E, it skips the emoji
// face.
Typeface FaceFor(std::u32string_view characters, size_t at) {
  constexpr char32_t kAsText = 0xFE0E;
  constexpr char32_t kAsEmoji = 0xFE0F;
  Library& library = Library::Instance();
  const char32_t character = characters[at];
  const char32_t next = at + 1 < characters.size() ? characters[at + 1] : 0;
  // ASCII is settled without a lookup, unless the emoji selector follows.
  if (next != kAsEmoji && (character < 0x80 || library[Typeface::Text].Has(character))) return Typeface::Text;
  if (next != kAsText && library[Typeface::Emoji].Has(character)) return Typeface::Emoji;
  return Typeface::Fallback;
}

void ShapeWith(Typeface typeface, std::u32string_view characters, int first, std::vector<ShapedGlyph>& glyphs) {
  // Without ligatures, the caret can stand between any two letters.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  Library& library = Library::Instance();
  const Face& face = library[typeface];
  hb_buffer_t* buffer = library.Buffer();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  int number = first;
  // Control characters such as a line break are shaped as spaces, so each still gets a glyph. The
  // number given here comes back as the cluster, which ties a glyph to its place in the whole
  // text.
  for (const char32_t character : characters) hb_buffer_add(buffer, character < ' ' ? ' ' : character, number++);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  // Emoji pass no features and so keep their ligatures, through which a sequence of characters can
  // become one picture.
  hb_shape(face.shaper.get(), buffer, &kNoLigatures, typeface == Typeface::Emoji ? 0 : 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Advances arrive in font units: 1024 in a face of 2048 units per em becomes 0.5, or 0.46 for
  // emoji.
  const float scale = (typeface == Typeface::Emoji ? kEmojiScale : 1) / face.unitsPerEm;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds the glyph's index in the font and no longer a character.
    glyphs.push_back({{typeface, static_cast<uint16_t>(infos[i].codepoint)},
                      static_cast<int>(infos[i].cluster),
                      static_cast<float>(places[i].x_advance) * scale,
                      static_cast<float>(places[i].x_offset) * scale,
                      static_cast<float>(places[i].y_offset) * scale});
  }
}

/// From premultiplied BGRA to straight RGBA.
void StraightenColors(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    std::swap(pixels[i], pixels[i + 2]);
    // At least 1, so that a clear pixel does not divide by zero. For example, 64 at alpha 128
    // becomes 64 * 255 / 128 = 127.
    const int alpha = std::max<int>(pixels[i + 3], 1);
    for (size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<uint8_t>(std::min(255, pixels[c] * 255 / alpha));
  }
}

}  // namespace

void Fonts::Shape(std::u32string_view characters, int firstCharacter, std::vector<ShapedGlyph>& glyphs) {
  for (size_t start = 0; start < characters.size();) {
    const Typeface face = FaceFor(characters, start);
    // The run grows while the face stays the same. A character that joins the previous one stays
    // in the run whatever face it would get alone, since shaping them apart would break the
    // combination.
    size_t end = start + 1;
    while (end < characters.size() && (JoinsPrevious(characters, end) || FaceFor(characters, end) == face)) ++end;
    ShapeWith(face, characters.substr(start, end - start), firstCharacter + static_cast<int>(start), glyphs);
    start = end;
  }
}

GlyphBitmap Fonts::Rasterize(GlyphId glyph) {
  FT_Face face = Library::Instance()[glyph.face].outlines.get();
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_COLOR | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.width == 0 || source.rows == 0) return {};

  GlyphBitmap bitmap;
  bitmap.colored = source.pixel_mode == FT_PIXEL_MODE_BGRA;
  // Distances are taken from the rendered picture: that is quicker than from the outline, and safe where strokes cross.
  if (!bitmap.colored && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return {};
  // The source refers to the glyph slot, which the distance rendering has overwritten. The sizes
  // and offsets read from here on are therefore those of the field, with its margin.
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.pixelSize = (glyph.face == Typeface::Emoji ? kEmojiScale : 1) / static_cast<float>(face->size->metrics.y_ppem);
  bitmap.left = static_cast<float>(face->glyph->bitmap_left) * bitmap.pixelSize;
  bitmap.top = static_cast<float>(face->glyph->bitmap_top) * bitmap.pixelSize;
  const int rowBytes = bitmap.width * (bitmap.colored ? 4 : 1);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are copied singly because the pitch may be larger than the bytes in use.
    const uint8_t* row = source.buffer + y * source.pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + rowBytes);
  }
  if (bitmap.colored) StraightenColors(bitmap.pixels);
  return bitmap;
}

}  // namespace pelluna
