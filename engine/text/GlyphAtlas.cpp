/*
 * Places glyph pictures on atlas pages and remembers where they went. Find draws a glyph on its
 * first request and stores the entry that Add returns; Add takes room from PageWithRoom, queues
 * the pixels as a cell on that page, and works out the texture and pen rectangles. Pages are
 * filled in shelves: cells stand side by side from the left, and the tallest sets where the next
 * shelf begins.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace pelluna {
namespace {

/// Emoji are minified through mipmaps, which reach further than the neighbouring pixel.
int GutterFor(bool colored) { return colored ? 4 : 1; }

uint8_t* PixelAt(GlyphAtlas::Cell& cell, int x, int y) { return &cell.pixels[(y * cell.width + x) * 4]; }

/// Gives clear pixels the colour of their visible neighbours, or filtering would put a dark rim round the picture.
void BleedColors(GlyphAtlas::Cell& cell) {
  // Copies colour but leaves alpha at 0. A pixel filled this way is no longer all zero, so it
  // passes its colour on and later sweeps leave it as it is.
  const auto sweep = [](uint8_t* pixel, int count, int stride) {
    for (int i = 1; i < count; ++i, pixel += stride) {
      uint8_t* next = pixel + stride;
      if ((next[0] | next[1] | next[2] | next[3]) == 0) std::memcpy(next, pixel, 3);
    }
  };
  const int row = cell.width * 4;
  // Rows go first, so that the columns can then carry colour into rows that were wholly clear,
  // corners included.
  for (int y = 0; y < cell.height; ++y) {
    sweep(PixelAt(cell, 0, y), cell.width, 4);
    sweep(PixelAt(cell, cell.width - 1, y), cell.width, -4);
  }
  for (int x = 0; x < cell.width; ++x) {
    sweep(PixelAt(cell, x, 0), cell.height, row);
    sweep(PixelAt(cell, x, cell.height - 1), cell.height, -row);
  }
}

void Copy(const GlyphBitmap& bitmap, GlyphAtlas::Cell& cell, int left, int bottom) {
  for (int y = 0; y < bitmap.height; ++y) {
    // Turns the picture over, since cells start with the bottom row: with a height of 10 and a
    // bottom of 1, row 0 lands in row 10.
    uint8_t* target = PixelAt(cell, left, bottom + bitmap.height - 1 - y);
    if (bitmap.colored) {
      std::memcpy(target, &bitmap.pixels[y * bitmap.width * 4], bitmap.width * 4);
    } else {
      for (int x = 0; x < bitmap.width; ++x) target[x * 4 + 3] = bitmap.pixels[y * bitmap.width + x];
    }
  }
}

}  // namespace

const AtlasEntry& GlyphAtlas::Find(GlyphId glyph) {
  // The index fills the low 16 bits, so faces cannot collide: index 5 of the emoji face gives
  // 65541. A glyph without a picture is stored too, and is not drawn again.
  const uint32_t key = static_cast<uint32_t>(glyph.face) << 16 | glyph.index;
  auto found = entries.find(key);
  if (found == entries.end()) found = entries.emplace(key, Add(Fonts::Rasterize(glyph))).first;
  return found->second;
}

// Expects a size that fits an empty page, which Add has checked. At shelfX 1000, a width of 40
// would pass 1024, so a new shelf is begun.
int GlyphAtlas::PageWithRoom(bool colored, int width, int height) {
  for (int index = static_cast<int>(pages.size()) - 1; index >= 0; --index) {
    Page& page = pages[index];
    if (page.colored != colored) continue;
    if (page.shelfX + width > kPageSize) {
      page.shelfY += page.shelfHeight;
      page.shelfX = page.shelfHeight = 0;
    }
    if (page.shelfY + height <= kPageSize) return index;
    // Just the newest page of the kind is tried; older ones are left as they are.
    break;
  }
  pages.emplace_back().colored = colored;
  return static_cast<int>(pages.size()) - 1;
}

AtlasEntry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  const int gutter = GutterFor(bitmap.colored);
  const int cellWidth = bitmap.width + 2 * gutter;
  const int cellHeight = bitmap.height + 2 * gutter;
  if (bitmap.pixels.empty() || cellWidth > kPageSize || cellHeight > kPageSize) return {};

  const int index = PageWithRoom(bitmap.colored, cellWidth, cellHeight);
  Page& page = pages[index];
  const int left = page.shelfX + gutter;
  const int bottom = page.shelfY + gutter;
  Cell& cell = page.added.emplace_back(page.shelfX, page.shelfY, cellWidth, cellHeight);
  cell.pixels.resize(static_cast<size_t>(cellWidth) * cellHeight * 4);
  Copy(bitmap, cell, gutter, gutter);
  if (bitmap.colored) BleedColors(cell);

  page.shelfX += cellWidth;
  page.shelfHeight = std::max(page.shelfHeight, cellHeight);

  const auto onPage = [](int pixels) { return static_cast<float>(pixels) / kPageSize; };
  const float width = static_cast<float>(bitmap.width) * bitmap.pixelSize;
  const float height = static_cast<float>(bitmap.height) * bitmap.pixelSize;
  // The uv leaves the gutter out. The area's lower edge is top minus height, as y points up.
  return {index, bitmap.colored, Rect(onPage(left), onPage(bottom), onPage(bitmap.width), onPage(bitmap.height)),
          Rect(bitmap.left, bitmap.top - height, width, height)};
}

}  // namespace pelluna
