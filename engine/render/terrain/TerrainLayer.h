#pragma once

#include "core/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"

namespace pelluna {

/// One surface that a terrain paints where its splat map weighs it. The texture should repeat.
struct TerrainLayer {
  static void Describe(Type<TerrainLayer>& type);

  Ref<Texture> diffuseTexture;
  /// World units that one copy of the texture covers.
  Vector2 tileSize = Vector2::One();
  Vector2 tileOffset;
  /// Kept for art that is lit that way; the toon look does not use them.
  float smoothness = 0;
  float metallic = 0;
};

}  // namespace pelluna
