#pragma once

#include <optional>
#include <vector>

#include "core/math/Math.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Layer.h"

namespace pelluna {

/// What a 2D query may find. A layer mask converts to one.
struct QueryFilter2D {
  static constexpr int kRayLayers = ~Layer::Mask(Layer::kIgnoreRays);

  QueryFilter2D(int layers = kRayLayers, bool triggers = true) : layers(layers), triggers(triggers) {}

  int layers;
  bool triggers;
};

struct RayHit2D {
  Weak<Collider2D> collider;
  /// The object of the collider's body, or the collider's own if it has none.
  Weak<SceneObject> object;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
};

/// Queries and settings of the 2D world. Queries see every change made so far, also in this frame.
class Physics2D {
 public:
  static constexpr Vector2 kDefaultGravity{0, -9.81f};

  /// Every hit, nearest first. A ray misses a collider that it starts in, except one with no direction, which finds
  /// every collider at its origin, at a distance of 0.
  static std::vector<RayHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance = Math::kInfinity,
                                          QueryFilter2D filter = {});
  static std::optional<RayHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance = Math::kInfinity,
                                         QueryFilter2D filter = {});

  // Overlaps list colliders in the order in which they were enabled.

  static std::vector<Weak<Collider2D>> OverlapPoint(Vector2 point, QueryFilter2D filter = Layer::kEverything);
  static std::vector<Weak<Collider2D>> OverlapCircle(Vector2 center, float radius,
                                                     QueryFilter2D filter = Layer::kEverything);
  /// `angle` in degrees.
  static std::vector<Weak<Collider2D>> OverlapBox(Vector2 center, Vector2 size, float angle = 0,
                                                  QueryFilter2D filter = Layer::kEverything);

  static Vector2 Gravity();
  static void SetGravity(Vector2 value);
  /// Ignored layers and pairs neither touch nor trigger one another. Queries still find them. Both outlast a scene.
  static void IgnoreLayers(int layerA, int layerB, bool ignore = true);
  static bool AreLayersIgnored(int layerA, int layerB);
  /// Lasts for as long as both colliders do.
  static void IgnorePair(const Weak<Collider2D>& a, const Weak<Collider2D>& b, bool ignore = true);
  static bool IsPairIgnored(const Weak<Collider2D>& a, const Weak<Collider2D>& b);
};

}  // namespace pelluna
