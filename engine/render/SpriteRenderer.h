#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace pelluna {

/// Draws a sprite in its object's xy plane.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Bounds LocalBounds() const override;

  Ref<Sprite> sprite;
  Color color = Color::White();
  /// Mirror it about its pivot.
  bool flipX = false;
  bool flipY = false;
  /// In world units. When given, the sprite is stretched to it between its borders.
  std::optional<Vector2> size;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  Rect Area() const;
  Vector2 Flip() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }
};

}  // namespace pelluna
