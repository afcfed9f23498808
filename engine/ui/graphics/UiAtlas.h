#pragma once

#include "engine/text/GlyphAtlas.h"

namespace pelluna {

class Texture;

/// The textures that all text, icons and rounded shapes share.
class UiAtlas {
 public:
  /// The value of a distance field on its outline.
  static constexpr float kEdge = 0.5f;

  /// The distance field of a disc, in texture coordinates.
  struct Disc {
    Texture* texture = nullptr;
    Vector2 center;
    float radius = 0;
    /// How far the field reaches to either side of the outline, in radii.
    float spread = 0;
  };

  /// Reaches far, for shadows and small corners.
  static const Disc& SoftDisc();
  /// Has finer steps, for large corners.
  static const Disc& FineDisc();

  static const AtlasEntry& Find(GlyphId glyph);
  static Texture* TextureOf(const AtlasEntry& entry);
  /// Hands what was added since the last call to the textures, which alone keep the pages.
  static void UpdateTextures();
};

}  // namespace pelluna
