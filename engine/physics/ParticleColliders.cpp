/*
 * Lets particles collide with the physics colliders. A finder registered at start-up builds a
 * ColliderObstacles for an area and a layer mask; it copies the pose and shape of the solid
 * colliders there, and Cast then tests a particle's path against those copies. Since they are not
 * refreshed, an instance is good only for as long as the colliders stay put.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleSystem.h"

namespace pelluna {
namespace {

/// The colliders near a particle system for one step. Boxes and spheres are met by formula, which keeps thousands of
/// particles cheap; other shapes ask the physics library.
class ColliderObstacles : public ParticleObstacles {
 public:
  ColliderObstacles(const Bounds& area, int layers) {
    for (const Weak<Collider>& collider :
         Physics::OverlapBox(area.center, area.extents, {}, QueryFilter(layers, Triggers::Ignore))) {
      if (!collider || collider->IsTrigger()) continue;
      const ColliderGeometry geometry = collider->Geometry();
      entries.push_back({.collider = collider,
                         .bounds = collider->GetBounds(),
                         .kind = geometry.kind,
                         .center = collider->Object()->TransformPoint(collider->Center()),
                         .rotation = collider->Object()->Rotation(),
                         .extents = geometry.extents});
    }
  }

  std::optional<ParticleContact> Cast(Vector3 from, Vector3 to) const override {
    const Bounds way = Bounds::FromMinMax(Vector3::Min(from, to), Vector3::Max(from, to));
    std::optional<ParticleContact> nearest;
    for (const Entry& entry : entries) {
      // The cheap bounds test comes first. The weak reference is checked too, because a collider
      // may be destroyed after the copy was made, and Met and CastAny dereference it.
      if (!entry.bounds.Intersects(way) || !entry.collider) continue;
      std::optional<ParticleContact> contact = entry.kind == ColliderGeometry::Kind::Box ? CastBox(entry, from, to)
                                               : entry.kind == ColliderGeometry::Kind::Sphere
                                                   ? CastSphere(entry, from, to)
                                                   : CastAny(entry, from, to);
      // On equal fractions the earlier entry stays.
      if (contact && (!nearest || contact->fraction < nearest->fraction)) nearest = contact;
    }
    return nearest;
  }

 private:
  struct Entry {
    Weak<Collider> collider;
    Bounds bounds;
    ColliderGeometry::Kind kind;
    Vector3 center;
    Quaternion rotation;
    Vector3 extents;
  };

  // The collider must still be alive, which Cast has checked.
  static ParticleContact Met(const Entry& entry, Vector3 point, Vector3 normal, float fraction) {
    return {.object = entry.collider->Object(),
            .collider = entry.collider,
            .point = point,
            .normal = normal,
            .fraction = fraction};
  }

  /// A particle that starts inside is left to find its way out.
  static std::optional<ParticleContact> CastBox(const Entry& entry, Vector3 from, Vector3 to) {
    // In the box's own space its sides line up with the axes. Turning does not change lengths, so
    // the fraction found there also holds in the world.
    const Quaternion back = entry.rotation.Inverse();
    const Vector3 start = back * (from - entry.center), move = back * (to - from);
    // The path is inside the box from the last entry into a pair of sides until the first exit
    // from one. With a reach of 1 and a path from x = -3 to x = 1, near is 2 / 4 = 0.5 and far is
    // 4 / 4 = 1, so it enters halfway with the normal along -x.
    float enter = -Math::kInfinity, leave = Math::kInfinity;
    int axisIn = -1;
    float sideIn = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const float origin = start[axis], step = move[axis], reach = entry.extents[axis];
      // Moving parallel to these sides would divide by zero. Such a path either misses the box
      // outright or is not limited by this axis.
      if (step == 0) {
        if (std::abs(origin) > reach) return {};
        continue;
      }
      float near = (-reach - origin) / step, far = (reach - origin) / step;
      float side = -1;
      if (near > far) {
        std::swap(near, far);
        // Moving towards the negative side, the path enters through the positive one.
        side = 1;
      }
      if (near > enter) {
        enter = near;
        axisIn = axis;
        sideIn = side;
      }
      leave = std::min(leave, far);
    }
    // A negative entry means that the path starts inside or that the box lies behind it; no axis
    // means no movement at all.
    if (axisIn < 0 || enter > leave || enter < 0 || enter > 1) return {};
    Vector3 normal;
    normal[axisIn] = sideIn;
    return Met(entry, Vector3::Lerp(from, to, enter), entry.rotation * normal, enter);
  }

  // Solves a * t * t + 2 * b * t + c = 0 for the smaller root, where the path enters. For radius
  // 1, a start 3 to the left and a move of 4 to the right, a = 16, b = -12 and c = 8, so spread =
  // 16 and t = (12 - 4) / 16 = 0.5.
  static std::optional<ParticleContact> CastSphere(const Entry& entry, Vector3 from, Vector3 to) {
    const float radius = entry.extents.x;
    const Vector3 start = from - entry.center, move = to - from;
    const float a = Vector3::Dot(move, move), b = Vector3::Dot(start, move);
    const float c = Vector3::Dot(start, start) - radius * radius;
    // A negative c means a start inside the sphere; a zero a means no movement and would divide by
    // zero.
    if (c < 0 || a == 0) return {};
    const float spread = b * b - a * c;
    if (spread < 0) return {};
    const float t = (-b - std::sqrt(spread)) / a;
    if (t < 0 || t > 1) return {};
    const Vector3 point = from + move * t;
    // A sphere of radius 0 has no surface direction, so the normal faces back along the path.
    return Met(entry, point, radius > 0 ? (point - entry.center) / radius : -move.Normalized(), t);
  }

  static std::optional<ParticleContact> CastAny(const Entry& entry, Vector3 from, Vector3 to) {
    const float length = Vector3::Distance(from, to);
    const std::optional<RayHit> hit = entry.collider->Raycast(Ray(from, to - from), length);
    if (!hit) return {};
    return Met(entry, hit->point, hit->normal, length > 0 ? hit->distance / length : 0);
  }

  std::vector<Entry> entries;
};

// Exists for its initialiser, which registers the finder before anything asks for it; the value
// itself carries nothing.
const bool kRegistered = [] {
  ParticleSystem::SetObstacleFinder([](const Bounds& area, int layers) -> std::unique_ptr<ParticleObstacles> {
    return std::make_unique<ColliderObstacles>(area, layers);
  });
  return true;
}();

}  // namespace
}  // namespace pelluna
