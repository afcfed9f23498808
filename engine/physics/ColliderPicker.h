#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/pointer/PointerHit.h"

namespace pelluna {

/// Goes on a camera, and lets the colliders that the camera sees take pointer events.
class ColliderPicker : public Component, public PointerHitSource {
 public:
  static void Describe(Type<ColliderPicker>& type);

  void CollectHits(Vector2 screenPoint, std::vector<PointerHit>& hits) override;

  void OnEnable() override;
  void OnDisable() override;

  /// Narrows the camera's culling mask.
  int layers = QueryFilter::kRayLayers;
  /// Layers that taps pass through here besides those that every picker passes, so that a scene names only its own.
  int passThrough = 0;
};

}  // namespace pelluna
