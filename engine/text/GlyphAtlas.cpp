#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace pelluna {
namespace {

/// Emoji are minified through mipmaps, which reach further than the neighbouring pixel.
int GutterFor(bool colored) { return colored ? 4 : 1; }

uint8_t* PixelAt(GlyphAtlas::Page& page, int x, int y) { return &page.pixels[(y * GlyphAtlas::kPageSize + x) * 4]; }

/// Gives clear pixels the colour of their visible neighbours, or filtering would put a dark rim round the picture.
void BleedColors(GlyphAtlas::Page& page, int left, int bottom, int width, int height) {
  const auto sweep = [](uint8_t* pixel, int count, int stride) {
    for (int i = 1; i < count; ++i, pixel += stride) {
      uint8_t* next = pixel + stride;
      if ((next[0] | next[1] | next[2] | next[3]) == 0) std::memcpy(next, pixel, 3);
    }
  };
  constexpr int kRow = GlyphAtlas::kPageSize * 4;
  for (int y = bottom; y < bottom + height; ++y) {
    sweep(PixelAt(page, left, y), width, 4);
    sweep(PixelAt(page, left + width - 1, y), width, -4);
  }
  for (int x = left; x < left + width; ++x) {
    sweep(PixelAt(page, x, bottom), height, kRow);
    sweep(PixelAt(page, x, bottom + height - 1), height, -kRow);
  }
}

void Copy(const GlyphBitmap& bitmap, GlyphAtlas::Page& page, int left, int bottom) {
  for (int y = 0; y < bitmap.height; ++y) {
    uint8_t* target = PixelAt(page, left, bottom + bitmap.height - 1 - y);
    if (bitmap.colored) {
      std::memcpy(target, &bitmap.pixels[y * bitmap.width * 4], bitmap.width * 4);
    } else {
      for (int x = 0; x < bitmap.width; ++x) target[x * 4 + 3] = bitmap.pixels[y * bitmap.width + x];
    }
  }
}

}  // namespace

const AtlasEntry& GlyphAtlas::Find(GlyphId glyph) {
  const uint32_t key = static_cast<uint32_t>(glyph.face) << 16 | glyph.index;
  auto found = entries.find(key);
  if (found == entries.end()) found = entries.emplace(key, Add(Fonts::Rasterize(glyph))).first;
  return found->second;
}

int GlyphAtlas::PageWithRoom(bool colored, int width, int height) {
  for (int index = static_cast<int>(pages.size()) - 1; index >= 0; --index) {
    Page& page = pages[index];
    if (page.colored != colored) continue;
    if (page.shelfX + width > kPageSize) {
      page.shelfY += page.shelfHeight;
      page.shelfX = page.shelfHeight = 0;
    }
    if (page.shelfY + height <= kPageSize) return index;
    break;
  }
  Page& page = pages.emplace_back();
  page.colored = colored;
  page.pixels.resize(kPageSize * kPageSize * 4);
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
  Copy(bitmap, page, left, bottom);
  if (bitmap.colored) BleedColors(page, page.shelfX, page.shelfY, cellWidth, cellHeight);

  if (page.firstChangedRow == page.endChangedRow) page.firstChangedRow = page.endChangedRow = page.shelfY;
  page.endChangedRow = std::max(page.endChangedRow, page.shelfY + cellHeight);
  page.shelfX += cellWidth;
  page.shelfHeight = std::max(page.shelfHeight, cellHeight);

  const auto onPage = [](int pixels) { return static_cast<float>(pixels) / kPageSize; };
  const float width = static_cast<float>(bitmap.width) * bitmap.pixelSize;
  const float height = static_cast<float>(bitmap.height) * bitmap.pixelSize;
  return {index, bitmap.colored, Rect(onPage(left), onPage(bottom), onPage(bitmap.width), onPage(bitmap.height)),
          Rect(bitmap.left, bitmap.top - height, width, height)};
}

}  // namespace pelluna
