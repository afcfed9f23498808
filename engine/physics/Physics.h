#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace pelluna {

enum class Triggers { Include, Ignore };

/// What a query may find. A layer mask converts to one.
struct QueryFilter {
  /// Camera colliders stand in the way of cameras only, not of a tap or of what looks for a thing under a point.
  static constexpr int kRayLayers = ~(Layer::Mask(Layer::kIgnoreRays) | Layer::Mask(Layer::kCameraCollider));

  QueryFilter(int layers = kRayLayers, Triggers triggers = Triggers::Include) : layers(layers), triggers(triggers) {}

  int layers;
  Triggers triggers;
};

/// The shortest move that takes one collider out of another.
struct Penetration {
  Vector3 direction;
  float distance = 0;
};

/// Queries and settings of the physical world. Queries see every change made so far, also in this frame.
class Physics {
 public:
  static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};
  /// Surfaces this close count as touching.
  static constexpr float kContactOffset = 0.01f;

  // Rays and casts miss a collider that they start in. Lists of hits are nearest first.

  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity, QueryFilter filter = {});
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity, QueryFilter filter = {});
  static std::optional<RayHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter = {});
  static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                          QueryFilter filter = {});
  static std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                           QueryFilter filter = {});
  static std::optional<RayHit> BoxCast(const Ray& ray, Vector3 halfSize, Quaternion rotation = {},
                                       float maxDistance = Math::kInfinity, QueryFilter filter = {});
  static std::vector<RayHit> BoxCastAll(const Ray& ray, Vector3 halfSize, Quaternion rotation = {},
                                        float maxDistance = Math::kInfinity, QueryFilter filter = {});

  // Overlaps list colliders in the order in which they were enabled.

  static std::vector<Weak<Collider>> OverlapSphere(Vector3 center, float radius,
                                                   QueryFilter filter = Layer::kEverything);
  static std::vector<Weak<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation = {},
                                                QueryFilter filter = Layer::kEverything);
  /// `from` and `to` are the centres of the round ends.
  static std::vector<Weak<Collider>> OverlapCapsule(Vector3 from, Vector3 to, float radius,
                                                    QueryFilter filter = Layer::kEverything);

  /// How to move `a` out of `b`, were their objects posed like this. None if they would be apart.
  static std::optional<Penetration> ComputePenetration(const Weak<Collider>& a, Vector3 positionA, Quaternion rotationA,
                                                       const Weak<Collider>& b, Vector3 positionB,
                                                       Quaternion rotationB);

  static Vector3 Gravity();
  static void SetGravity(Vector3 value);
  /// Slower impacts do not bounce. 2 at first.
  static void SetBounceThreshold(float speed);
  /// Ignored layers and pairs neither touch nor trigger one another. Queries still find them.
  static void IgnoreLayers(int layerA, int layerB, bool ignore = true);
  static bool AreLayersIgnored(int layerA, int layerB);
  /// Lasts for as long as both colliders do.
  static void IgnorePair(const Weak<Collider>& a, const Weak<Collider>& b, bool ignore = true);

  /// Tells the contact handlers of the object that `other` has entered, as a step would, for a game that passes a
  /// trigger's news on to another object.
  static void RaiseTriggerEnter(const Weak<SceneObject>& object, const Weak<Collider>& other);
};

}  // namespace pelluna
