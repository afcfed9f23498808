#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

namespace pelluna {

/// Draws a sprite in its object's xy plane.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Bounds LocalBounds() const override;
  /// Whether sprite masks let it show at a point.
  bool IsShownAt(Vector3 worldPoint) const;

  Ref<Sprite> sprite;
  Color color = Color::White();
  /// Mirror it about its pivot.
  bool flipX = false;
  bool flipY = false;
  /// In world units. When given, the sprite is stretched to it between its borders.
  std::optional<Vector2> size;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  Rect Area() const;
  void ApplyMask();
  Vector2 Flip() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }

  /// The interaction that the renderer's own material was last set up for.
  SpriteMaskInteraction appliedMask = SpriteMaskInteraction::None;
};

}  // namespace pelluna
