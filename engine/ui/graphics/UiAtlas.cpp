/*
 * Keeps one glyph atlas and one texture for each of its pages in state that is created at first
 * use. What is added to the atlas waits in its page's list until UpdateTextures copies it over, so
 * a new disc or glyph has its pixels in the texture only after that call.
 */
#include "engine/ui/graphics/UiAtlas.h"

#include <cstring>
#include <utility>

#include "engine/render/Texture.h"

namespace pelluna {
namespace {

struct Shared {
  GlyphAtlas atlas;
  std::vector<Ref<Texture>> textures;
};

Shared& State() {
  static Shared shared;
  return shared;
}

// The radius leaves room for the falloff and one pixel more. A size of 128 with a spread of 1
// gives 31.5: the value is 0.5 there, nearly 1 in the middle and 0 from 63 on.
UiAtlas::Disc MakeDisc(int size, float spread) {
  const float middle = static_cast<float>(size) / 2;
  const float radius = (middle - 1) / (1 + spread);
  GlyphBitmap bitmap{.width = size, .height = size};
  for (float y = 0.5f - middle; y < middle; ++y) {
    for (float x = 0.5f - middle; x < middle; ++x) {
      const float value = UiAtlas::kEdge * (1 + (radius - std::hypot(x, y)) / (radius * spread));
      bitmap.pixels.push_back(static_cast<uint8_t>(Math::Round(Math::Clamp01(value) * 255)));
    }
  }
  const AtlasEntry entry = State().atlas.Add(bitmap);
  return {UiAtlas::TextureOf(entry), entry.uv.Center(), radius / GlyphAtlas::kPageSize, spread};
}

}  // namespace

const UiAtlas::Disc& UiAtlas::SoftDisc() {
  static const Disc disc = MakeDisc(128, 1);
  return disc;
}

const UiAtlas::Disc& UiAtlas::FineDisc() {
  static const Disc disc = MakeDisc(160, 0.125f);
  return disc;
}

const AtlasEntry& UiAtlas::Find(GlyphId glyph) { return State().atlas.Find(glyph); }

Texture* UiAtlas::TextureOf(const AtlasEntry& entry) {
  auto& [atlas, textures] = State();
  // Textures are made in page order, so that a page's index also finds its texture.
  while (textures.size() < atlas.Pages().size()) {
    const TextureOptions options{.mipmaps = atlas.Pages()[textures.size()].colored};
    textures.push_back(New<Texture>(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, options));
  }
  return textures[entry.page].Get();
}

void UiAtlas::UpdateTextures() {
  auto& [atlas, textures] = State();
  // A page that has no texture yet keeps its cells until TextureOf has made one.
  for (size_t index = 0; index < textures.size(); ++index) {
    // The exchange empties the page's list, so each cell is copied once.
    for (const GlyphAtlas::Cell& cell : std::exchange(atlas.Pages()[index].added, {})) {
      Picture part(cell.width, cell.height);
      std::memcpy(part.Pixels().data(), cell.pixels.data(), cell.pixels.size());
      textures[index]->SetPixels(part, cell.x, cell.y);
    }
  }
}

}  // namespace pelluna
