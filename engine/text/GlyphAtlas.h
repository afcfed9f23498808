#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "core/math/Rect.h"
#include "engine/text/Fonts.h"

namespace pelluna {

/// Where a picture lies in the atlas.
struct AtlasEntry {
  /// Below 0 for a glyph that has no picture.
  int page = -1;
  bool colored = false;
  /// On the page, from 0 to 1 with y up.
  Rect uv;
  /// Around the pen, in fractions of the type size.
  Rect area;
};

/// Packs glyphs into square RGBA pages as they are first asked for. Letters are distance fields in the alpha channel,
/// so one picture serves every size, weight and outline; emoji are in colour, on pages of their own.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  /// A picture on a page, with the gutter round it.
  struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// RGBA, bottom row first.
    std::vector<uint8_t> pixels;
  };

  /// The page itself is kept only by its texture: the atlas holds what is still to be handed on.
  struct Page {
    bool colored = false;
    /// Added since the owner of the texture last took them. What lies between cells is clear.
    std::vector<Cell> added;

    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
  };

  const AtlasEntry& Find(GlyphId glyph);
  /// Adds a picture that is no glyph, so that it can be drawn in one batch with text.
  AtlasEntry Add(const GlyphBitmap& bitmap);

  std::deque<Page>& Pages() { return pages; }

 private:
  int PageWithRoom(bool colored, int width, int height);

  std::deque<Page> pages;
  std::unordered_map<uint32_t, AtlasEntry> entries;
};

}  // namespace pelluna
