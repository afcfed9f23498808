/*
 * Casts a ray or a convex shape against one fixture and reports the nearest hit with its distance
 * along the ray. A ray against a box is solved directly in the box's own space. Other casts first
 * cut the ray to the stretch near the fixture's leaf in the index, so the fixture must have been
 * placed; Bullet then casts along that stretch, and its hit fraction is mapped back to the whole
 * ray.
 */
#include "engine/physics/internal/Queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/internal/Convert.h"

namespace pelluna::physics {
namespace {

RayHit HitOn(const Fixture& fixture, Vector3 point, const btVector3& normal, float distance) {
  return {fixture.collider, fixture.collider->Object(), point, FromBullet(normal).Normalized(), distance};
}

/// The stretch of the ray that passes the fixture. Bullet's casts lose precision with their length.
std::optional<std::pair<float, float>> StretchNear(const Fixture& fixture, const Ray& ray, float maxDistance,
                                                   float reach) {
  Bounds bounds = Bounds::FromMinMax(FromBullet(fixture.leaf->volume.Mins()), FromBullet(fixture.leaf->volume.Maxs()));
  // The box grows with the shape's reach, since a shape can hit although its centre passes beside
  // the fixture.
  bounds.Expand(2 * reach + 0.2f);
  const std::optional<float> entry = bounds.Raycast(ray);
  if (!entry || *entry >= maxDistance || ray.direction == Vector3()) return {};
  // The diagonal is the longest way through the box. With an entry at 30, a diagonal of 4 and a
  // maximum of 100, Bullet casts from 30 to 34.
  return std::pair(*entry, std::min(maxDistance, *entry + bounds.Size().Magnitude()));
}

/// Floors and walls are boxes, and what is placed on them needs the exact point and normal.
std::optional<RayHit> CastRayAtBox(const Fixture& fixture, const Ray& ray, float maxDistance) {
  const btTransform& pose = fixture.Pose();
  // A vector times the basis is turned by the inverse rotation, so in this space the box lies
  // along the axes around the origin.
  const Ray local(FromBullet(pose.invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * pose.getBasis()));
  const Vector3 extents = fixture.geometry.extents;
  const std::optional<float> distance = Bounds({}, extents * 2).Raycast(local);
  // A distance of zero or less is no hit, as in the other casts.
  if (!distance || *distance <= 0 || *distance > maxDistance) return {};

  const btVector3 point = ToBullet(local.GetPoint(*distance));
  // On the axis of the face that was hit the difference is about zero, on the others it is
  // negative. Extents (1, 2, 3) and the point (1, 0.5, -2) give (0, -1.5, -1), so axis 0.
  const int face = (point.absolute() - ToBullet(extents)).maxAxis();
  // The normal faces against the ray: one that travels towards -x hits the +x side.
  const btVector3 normal = pose.getBasis().getColumn(face) * -Math::Sign(local.direction[face]);
  return HitOn(fixture, ray.GetPoint(*distance), normal, *distance);
}

}  // namespace

std::optional<RayHit> CastRay(const Fixture& fixture, const Ray& ray, float maxDistance) {
  if (fixture.geometry.kind == ColliderGeometry::Kind::Box) return CastRayAtBox(fixture, ray, maxDistance);
  const auto stretch = StretchNear(fixture, ray, maxDistance, 0);
  if (!stretch) return {};
  const btTransform from = ToBullet(ray.GetPoint(stretch->first), {});
  const btTransform to = ToBullet(ray.GetPoint(stretch->second), {});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  // Triangles seen from behind are passed through, so a mesh's winding decides which side can be
  // hit.
  result.m_flags =
      btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(from, to, const_cast<Solid*>(&fixture.solid), fixture.shape->Get(), fixture.Pose(),
                                  result);
  // On a stretch from 30 to 34, a fraction of 0.25 means a distance of 31.
  const float distance = Math::Lerp(stretch->first, stretch->second, result.m_closestHitFraction);
  if (!result.hasHit() || distance <= 0) return {};
  return HitOn(fixture, ray.GetPoint(distance), result.m_hitNormalWorld, distance);
}

std::optional<RayHit> CastShape(Fixture& fixture, const btConvexShape& shape, Quaternion rotation, const Ray& ray,
                                float maxDistance) {
  btVector3 center;
  float reach;
  shape.getBoundingSphere(center, reach);
  const auto stretch = StretchNear(fixture, ray, maxDistance, reach);
  if (!stretch) return {};
  const btTransform from = ToBullet(ray.GetPoint(stretch->first), rotation);
  const btTransform to = ToBullet(ray.GetPoint(stretch->second), rotation);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&shape, from, to, &fixture.solid, fixture.shape->Get(), fixture.Pose(), result,
                                      0);
  const float distance = Math::Lerp(stretch->first, stretch->second, result.m_closestHitFraction);
  if (!result.hasHit() || distance <= 0) return {};
  // The point is where the surfaces meet, while the distance is how far the shape has travelled,
  // so the point need not lie on the ray.
  return HitOn(fixture, FromBullet(result.m_hitPointWorld), result.m_hitNormalWorld, distance);
}

}  // namespace pelluna::physics
