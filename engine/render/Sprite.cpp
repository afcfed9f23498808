/*
 * Turns a sprite's pixel area into texture coordinates and into a rectangle in the world.
 */
#include "engine/render/Sprite.h"

namespace pelluna {

Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, {{}, texture->Size()}) {}

Sprite::Sprite(Ref<Texture> texture, Rect area, Vector2 pivot, float pixelsPerUnit)
    : texture(std::move(texture)), area(area), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

Rect Sprite::Uv() const {
  const Rect whole{{}, texture->Size()};
  return Rect::FromMinMax(whole.Normalize(area.Min()), whole.Normalize(area.Max()));
}

Rect Sprite::WorldRect() const {
  const Vector2 size = Size() / pixelsPerUnit;
  // The pivot lands on the origin: size (2, 1) with pivot (0.5, 0.5) starts at (-1, -0.5).
  return {-Vector2::Scale(size, pivot), size};
}

}  // namespace pelluna
