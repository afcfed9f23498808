/*
 * Answers ray and overlap queries on the 2D world and passes its settings on to the Simulation.
 * Box2D reports single fixtures, so the queries gather them by Piece, keep those that pass the
 * filter, and return each collider once: by distance for rays, by id for overlaps. Queries start
 * from Simulation::Current, the settings from Simulation::Get. A change of gravity wakes the
 * bodies, and a change of the ignore rules is noted with the simulation.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics2d/internal/Shapes.h"
#include "engine/physics2d/internal/Simulation.h"

namespace pelluna {

using namespace physics2d;

namespace {

/// Rays longer than this lose too much precision to be of use.
constexpr float kLongestRay = 1e5f;

bool Passes(const Piece& piece, const QueryFilter2D& filter) {
  return Layer::InMask(piece.layer, filter.layers) && (filter.triggers || !piece.trigger);
}

const Weak<SceneObject>& ObjectOf(const Piece& piece) {
  return piece.mover ? piece.mover->body->Object() : piece.collider->Object();
}

/// The colliders that pass `test`, in the order of enabling.
template <class Test>
std::vector<Weak<Collider2D>> Overlapping(const b2AABB& bounds, QueryFilter2D filter, const Test& test) {
  struct Finder : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      Piece& piece = physics2d::PieceOf(*fixture);
      // A collider of several fixtures can come up once for each. The look at the last find
      // cheaply spares a repeated test, and the search below catches the other repeats. A fixture
      // that fails the test leaves the collider open to its next one.
      if (Passes(piece, filter) && (found.empty() || found.back() != &piece) && (*test)(*fixture)) {
        if (std::find(found.begin(), found.end(), &piece) == found.end()) found.push_back(&piece);
      }
      return true;
    }
    explicit Finder(QueryFilter2D filter, const Test* test) : filter(filter), test(test) {}
    QueryFilter2D filter;
    const Test* test;
    std::vector<Piece*> found;
  } finder(filter, &test);
  Simulation::Current().world.QueryAABB(&finder, bounds);
  std::sort(finder.found.begin(), finder.found.end(), [](const Piece* a, const Piece* b) { return a->id < b->id; });
  std::vector<Weak<Collider2D>> colliders;
  for (const Piece* piece : finder.found) colliders.push_back(piece->collider);
  return colliders;
}

std::vector<Weak<Collider2D>> OverlapShape(const b2Shape& shape, const b2Transform& pose, QueryFilter2D filter) {
  b2AABB bounds;
  shape.ComputeAABB(&bounds, pose, 0);
  return Overlapping(bounds, filter, [&](const b2Fixture& fixture) {
    return Overlaps(shape, pose, fixture, fixture.GetBody()->GetTransform());
  });
}

}  // namespace

std::vector<RayHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                            QueryFilter2D filter) {
  std::vector<RayHit2D> hits;
  // Written as a negation so that a distance that is not a number is refused too; infinity passes.
  if (!std::isfinite(origin.SqrMagnitude()) || !(maxDistance >= 0)) return hits;
  if (direction.SqrMagnitude() == 0) {
    for (const Weak<Collider2D>& collider : OverlapPoint(origin, filter)) {
      hits.push_back({collider, ObjectOf(*Simulation::PieceOf(*collider)), origin, {}, 0});
    }
    return hits;
  }
  // The default distance is infinite, which would leave the ray without an end point: it becomes
  // 1e5 here.
  const float length = std::min(maxDistance, kLongestRay);
  if (length <= 0) return hits;
  struct Caster : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Piece& piece = physics2d::PieceOf(*fixture);
      // -1 tells Box2D to pass over this fixture. The 1 at the end goes on with the ray at its
      // full length, so that farther hits are reported too.
      if (!Passes(piece, filter)) return -1;
      // A collider of several parts is hit where it is hit first.
      const auto [at, added] = nearest.try_emplace(&piece, hits.size());
      const RayHit2D hit{piece.collider, ObjectOf(piece), FromBox(point), FromBox(normal), fraction * length};
      // When `added` is set, the index just stored is the one that push_back fills. Otherwise the
      // entry gives way only to a nearer hit: parts at 5 and then 3 leave one hit at 3.
      if (added) {
        hits.push_back(hit);
      } else if (hit.distance < hits[at->second].distance) {
        hits[at->second] = hit;
      }
      return 1;
    }
    Caster(QueryFilter2D filter, float length) : filter(filter), length(length) {}
    QueryFilter2D filter;
    float length;
    std::vector<RayHit2D> hits;
    std::unordered_map<const Piece*, size_t> nearest;
  } caster(filter, length);
  const b2Vec2 from = ToBox(origin), to = ToBox(origin + direction.Normalized() * length);
  // Box2D stops the program on a ray that goes nowhere, as one without a number in its direction does.
  if (!((to - from).LengthSquared() > 0)) return hits;
  Simulation::Current().world.RayCast(&caster, from, to);
  hits = std::move(caster.hits);
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RayHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, QueryFilter2D filter) {
  // Costs as much as RaycastAll, which runs in full for the one hit.
  const std::vector<RayHit2D> hits = RaycastAll(origin, direction, maxDistance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Weak<Collider2D>> Physics2D::OverlapPoint(Vector2 point, QueryFilter2D filter) {
  const b2Vec2 at = ToBox(point);
  // Box2D's edge shapes contain no point, so this does not find an EdgeCollider2D.
  return Overlapping({at, at}, filter, [&](const b2Fixture& fixture) { return fixture.TestPoint(at); });
}

std::vector<Weak<Collider2D>> Physics2D::OverlapCircle(Vector2 center, float radius, QueryFilter2D filter) {
  b2CircleShape circle;
  circle.m_radius = std::max(std::abs(radius), b2_linearSlop);
  return OverlapShape(circle, {ToBox(center), b2Rot(0)}, filter);
}

std::vector<Weak<Collider2D>> Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, QueryFilter2D filter) {
  b2PolygonShape box;
  // SetAsBox takes half of each side: a size of (2, -1) gives 1 and 0.5, and a side of 0 becomes
  // the slop.
  box.SetAsBox(std::max(std::abs(size.x) / 2, b2_linearSlop), std::max(std::abs(size.y) / 2, b2_linearSlop));
  return OverlapShape(box, {ToBox(center), b2Rot(angle * Math::kDegToRad)}, filter);
}

Vector2 Physics2D::Gravity() { return FromBox(Simulation::Get().world.GetGravity()); }

void Physics2D::SetGravity(Vector2 value) {
  // Setting the same value again must not wake every body.
  if (FromBox(Simulation::Get().world.GetGravity()) == value) return;
  Simulation::Get().world.SetGravity(ToBox(value));
  Simulation::Get().WakeAll();
}

void Physics2D::IgnoreLayers(int layerA, int layerB, bool ignore) {
  // Also throws for a layer out of range, before anything has changed.
  if (AreLayersIgnored(layerA, layerB) == ignore) return;
  Simulation::Get().rules.IgnoreLayers(layerA, layerB, ignore);
  Simulation::Get().NoteNewRules();
}

bool Physics2D::AreLayersIgnored(int layerA, int layerB) {
  return Simulation::Get().rules.AreLayersIgnored(layerA, layerB);
}

void Physics2D::IgnorePair(const Weak<Collider2D>& a, const Weak<Collider2D>& b, bool ignore) {
  Simulation& simulation = Simulation::Get();
  simulation.rules.IgnorePair(a, b, ignore);
  for (const Weak<Collider2D>& collider : {a, b}) {
    // A collider without a Piece has nothing to refresh; the rule is stored all the same.
    if (Piece* piece = Simulation::PieceOf(*collider)) simulation.NoteNewRules(piece);
  }
}

bool Physics2D::IsPairIgnored(const Weak<Collider2D>& a, const Weak<Collider2D>& b) {
  return Simulation::Get().rules.IsPairIgnored(a.Get(), b.Get());
}

}  // namespace pelluna
