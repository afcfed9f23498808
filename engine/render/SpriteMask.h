#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace pelluna {

/// Which part of a sprite shows, and takes the pointer, where there are sprite masks.
PELLUNA_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// Draws no colour, but marks where its sprite is opaque, so that the sprites that are masked show there (or only
/// elsewhere). Masks are drawn just before the transparent queue and act on every masked sprite in the view.
class SpriteMask : public Renderer {
 public:
  /// The stencil value that masks leave. Walls that are cut by stencil use the values below.
  static constexpr int kStencilValue = 254;

  static void Describe(Type<SpriteMask>& type);

  /// Whether some enabled mask covers the point, seen along each mask's own z.
  static bool AnyCovers(Vector3 worldPoint);
  /// Whether the object's masked sprites show at a point of it; true for one that has none.
  static bool Shows(const SceneObject& object, Vector3 worldPoint);

  /// Where its sprite is opaque, in the mask's xy plane.
  bool Covers(Vector3 worldPoint) const;
  Bounds LocalBounds() const override;

  void OnEnable() override;
  void OnDisable() override;

  Ref<Sprite> sprite;

 protected:
  void Submit(DrawQueue& queue) override;
  const Ref<Material>& DefaultMaterial(size_t slot) const override;
};

}  // namespace pelluna
