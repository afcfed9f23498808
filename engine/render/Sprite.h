#pragma once

#include "core/math/Rect.h"
#include "core/math/Vector4.h"
#include "engine/render/Texture.h"

namespace pelluna {

/// A part of a texture, with what is needed to lay it out.
class Sprite : public Asset {
 public:
  /// The whole texture.
  explicit Sprite(Ref<Texture> texture);
  Sprite(Ref<Texture> texture, Rect area, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  /// The area, from 0 to 1 across the texture.
  Rect Uv() const;
  /// In interface units, which is the size that its author gave it.
  Vector2 Size() const { return area.Size() / density; }
  /// The rectangle that it covers in the world, around its pivot.
  Rect WorldRect() const;

  Ref<Texture> texture;
  /// In pixels of the texture.
  Rect area;
  /// The left, bottom, right and top margins that do not stretch, in interface units.
  Vector4 border;
  Vector2 pivot{0.5f, 0.5f};
  /// Interface units in a world unit.
  float pixelsPerUnit = 100;
  /// Pixels of the texture in an interface unit: above 1 for pictures made for dense screens.
  float density = 1;
};

}  // namespace pelluna
