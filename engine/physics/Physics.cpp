/*
 * Answers questions about the physics world and changes its global rules. Ray, shape and overlap
 * queries run in the same stages: the fixture index gives candidates by their bounding volumes,
 * Narrow drops those that the filter excludes, and an exact test decides on the rest. The
 * single-hit casts take the front of the sorted list that their All counterparts return. Shapes
 * that are not in the world, such as a swept box or a collider at a supposed pose, are held in a
 * Probe.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "core/diagnostics/Failure.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Queries.h"
#include "engine/physics/internal/Simulation.h"

namespace pelluna {

using namespace physics;

namespace {

using Kind = ColliderGeometry::Kind;

/// A shape at a place, outside the world.
struct Probe {
  Probe(const ColliderGeometry& geometry, bool convex, Vector3 position, Quaternion rotation)
      : shape(geometry, convex) {
    object.setCollisionShape(shape.Get());
    object.setWorldTransform(ToBullet(position, rotation));
  }

  btDbvtVolume Volume() const { return VolumeOf(*shape.Get(), object.getWorldTransform()); }

  // The collision object keeps only a pointer to the shape, so the shape is declared first and
  // destroyed last.
  Shape shape;
  btCollisionObject object;
};

// Places the collider as if its object stood at the given pose; only the scale is read from the
// object. A centre of (0, 1, 0) with scale 2 gives the offset (0, 2, 0), which a quarter turn
// about z makes (-2, 0, 0).
Probe ProbeOf(const Collider& collider, bool convex, Vector3 position, Quaternion rotation) {
  const Vector3 offset = Vector3::Scale(collider.Center(), collider.Object()->WorldScale());
  return {collider.Geometry(), convex, position + rotation * offset, rotation};
}

void Narrow(std::vector<Fixture*>& fixtures, QueryFilter filter) {
  std::erase_if(fixtures, [&](const Fixture* fixture) {
    return !Layer::InMask(fixture->layer, filter.layers) || (fixture->trigger && filter.triggers == Triggers::Ignore);
  });
  // Sorting by id makes the order of results independent of how the index walks its tree.
  std::sort(fixtures.begin(), fixtures.end(), [](const Fixture* a, const Fixture* b) { return a->id < b->id; });
}

/// A finite length that serves as well as `maxDistance`. 0 for a ray that leads nowhere.
float UsefulLength(const FixtureIndex& index, const Ray& ray, float maxDistance) {
  // Written as a negated whole so that a NaN distance or direction, which fails each comparison,
  // also gives 0.
  if (!(maxDistance > 0 && ray.direction.SqrMagnitude() > 0 && std::isfinite(ray.origin.SqrMagnitude()))) return 0;
  const Bounds extent = index.Extent();
  // No indexed fixture lies further off than the distance to the centre plus the half diagonal.
  // With 10 to the centre and a half diagonal of 5, an infinite distance becomes 16, which allows
  // a finite end point.
  return std::min(maxDistance, Vector3::Distance(ray.origin, extent.center) + extent.extents.Magnitude() + 1);
}

template <class Test>
std::vector<RayHit> SortedHits(std::vector<Fixture*>& fixtures, QueryFilter filter, const Test& test) {
  // Filtering first spares the excluded fixtures the costly exact test.
  Narrow(fixtures, filter);
  std::vector<RayHit> hits;
  for (Fixture* fixture : fixtures) {
    if (const std::optional<RayHit> hit = test(*fixture)) hits.push_back(*hit);
  }
  // Stable, so that hits at equal distance keep the id order from Narrow.
  std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RayHit> First(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastAll(const ColliderGeometry& geometry, Quaternion rotation, const Ray& ray, float maxDistance,
                            QueryFilter filter) {
  const FixtureIndex& index = Simulation::Current().index;
  const float length = UsefulLength(index, ray, maxDistance);
  if (length == 0) return {};
  // The convex form is asked for here because the cast to btConvexShape below depends on it.
  const Probe probe(geometry, true, ray.origin, rotation);
  btDbvtVolume volume = probe.Volume();
  // Stretches the volume only towards where the shape is going, so that it covers the whole sweep.
  volume.SignedExpand(ToBullet(ray.direction * length));
  std::vector<Fixture*> near;
  index.AllIn(volume, near);
  const auto& shape = *static_cast<const btConvexShape*>(probe.shape.Get());
  return SortedHits(near, filter, [&](Fixture& fixture) { return CastShape(fixture, shape, rotation, ray, length); });
}

std::vector<Weak<Collider>> Overlapping(Probe probe, QueryFilter filter) {
  Simulation& simulation = Simulation::Current();
  std::vector<Fixture*> near;
  simulation.index.AllIn(probe.Volume(), near);
  Narrow(near, filter);
  std::vector<Weak<Collider>> found;
  for (Fixture* fixture : near) {
    // Any overlap found counts, whatever its depth, whereas ComputePenetration wants one above 0.
    if (simulation.dynamics.FindOverlap(probe.object, fixture->solid)) found.push_back(fixture->collider);
  }
  return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
  // Costs as much as RaycastAll, since every candidate is tested before the nearest is taken.
  return First(RaycastAll(ray, maxDistance, filter));
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
  const FixtureIndex& index = Simulation::Current().index;
  const float length = UsefulLength(index, ray, maxDistance);
  if (length == 0) return {};
  std::vector<Fixture*> near;
  // Only the search for candidates reaches further by kContactOffset; the exact test still gets
  // the plain length.
  index.AllAlong(ToBullet(ray.origin), ToBullet(ray.GetPoint(length + kContactOffset)), near);
  return SortedHits(near, filter, [&](const Fixture& fixture) { return CastRay(fixture, ray, length); });
}

// Equal points leave no direction, so UsefulLength gives 0 and nothing is hit.
std::optional<RayHit> Physics::Linecast(Vector3 from, Vector3 to, QueryFilter filter) {
  return Raycast({from, to - from}, Vector3::Distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
  return First(SphereCastAll(ray, radius, maxDistance, filter));
}

std::vector<RayHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
  return CastAll({Kind::Sphere, Vector3::One() * radius}, {}, ray, maxDistance, filter);
}

std::optional<RayHit> Physics::BoxCast(const Ray& ray, Vector3 halfSize, Quaternion rotation, float maxDistance,
                                       QueryFilter filter) {
  return First(BoxCastAll(ray, halfSize, rotation, maxDistance, filter));
}

std::vector<RayHit> Physics::BoxCastAll(const Ray& ray, Vector3 halfSize, Quaternion rotation, float maxDistance,
                                        QueryFilter filter) {
  return CastAll({Kind::Box, halfSize}, rotation, ray, maxDistance, filter);
}

std::vector<Weak<Collider>> Physics::OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
  return Overlapping({{Kind::Sphere, Vector3::One() * radius}, true, center, {}}, filter);
}

std::vector<Weak<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation,
                                                QueryFilter filter) {
  // Drops the signs, so a half size of (-1, 2, 1) works as (1, 2, 1).
  return Overlapping({{Kind::Box, Vector3::Max(halfSize, -halfSize)}, true, center, rotation}, filter);
}

std::vector<Weak<Collider>> Physics::OverlapCapsule(Vector3 from, Vector3 to, float radius, QueryFilter filter) {
  // The two points are the centres of the round ends. The long extent goes on z, because
  // LookRotation turns z towards `to`. From (0, 0, 0) to (0, 4, 0) with radius 1 the extents are
  // (1, 1, 3), and the capsule reaches from y = -1 to y = 5.
  const Vector3 extents(radius, radius, radius + Vector3::Distance(from, to) / 2);
  return Overlapping({{Kind::Capsule, extents}, true, (from + to) / 2, Quaternion::LookRotation(to - from)}, filter);
}

// Finds how `a` would have to move to get clear of `b`, with both at the given poses instead of
// their present ones. Both colliders must exist, as they are dereferenced unchecked. If `b` is a
// triangle mesh, `a` is tested in its convex form.
std::optional<Penetration> Physics::ComputePenetration(const Weak<Collider>& a, Vector3 positionA, Quaternion rotationA,
                                                       const Weak<Collider>& b, Vector3 positionB,
                                                       Quaternion rotationB) {
  // Bullet cannot test triangles against triangles.
  Probe first = ProbeOf(*a, b->Geometry().kind == Kind::Triangles, positionA, rotationA);
  Probe second = ProbeOf(*b, false, positionB, rotationB);
  const auto overlap = Simulation::Get().dynamics.FindOverlap(first.object, second.object);
  if (!overlap || overlap->depth <= 0) return {};
  return Penetration{FromBullet(overlap->wayOut), overlap->depth};
}

Vector3 Physics::Gravity() { return Simulation::Get().gravity; }

void Physics::SetGravity(Vector3 value) {
  // Sleeping bodies are not simulated and would hang where they are under the new gravity. Setting
  // the same value wakes nothing.
  if (std::exchange(Simulation::Get().gravity, value) != value) Simulation::Get().WakeAll();
}

void Physics::SetBounceThreshold(float speed) {
  // Bullet applies no restitution to impacts slower than this, which lets bodies come to rest.
  Simulation::Get().dynamics.getSolverInfo().m_restitutionVelocityThreshold = speed;
}

void Physics::IgnoreLayers(int layerA, int layerB, bool ignore) {
  // Without a real change the simulation need not be told of new rules.
  if (AreLayersIgnored(layerA, layerB) == ignore) return;
  Simulation::Get().dynamics.rules.IgnoreLayers(layerA, layerB, ignore);
  Simulation::Get().NoteNewRules();
}

bool Physics::AreLayersIgnored(int layerA, int layerB) {
  return Simulation::Get().dynamics.rules.AreLayersIgnored(layerA, layerB);
}

void Physics::IgnorePair(const Weak<Collider>& a, const Weak<Collider>& b, bool ignore) {
  Simulation::Get().dynamics.rules.IgnorePair(a, b, ignore);
  for (const Weak<Collider>& collider : {a, b}) {
    // Marks both colliders as changed, so that a pair already in touch is looked at again under
    // the new rule. A collider without a fixture is skipped, but the rule is still recorded.
    if (Fixture* fixture = Simulation::FixtureOf(*collider)) Simulation::Get().Note(*fixture, Staleness::Changed);
  }
}

void Physics::RaiseTriggerEnter(const Weak<SceneObject>& object, const Weak<Collider>& other) {
  // Collected before the first call, because a handler may add or remove components and so change
  // the list being walked. The references are weak, so a component destroyed by an earlier handler
  // is skipped.
  std::vector<Weak<Component>> handlers;
  for (const Ref<Component>& component : object->ComponentList()) {
    if (component.Is<ContactHandler>()) handlers.push_back(component);
  }
  for (const Weak<Component>& handler : handlers) {
    // The strong reference keeps the component alive through its own call, even if it destroys
    // itself there.
    if (const Ref<Component> alive = handler) {
      Guarded(alive->GetType().Name(), [&] { alive.As<ContactHandler>()->OnTriggerEnter(other); });
    }
  }
}

}  // namespace pelluna
