/*
 * Moves a capsule by hand: Move splits the offset into equal steps, and after each one LeaveSolids
 * pushes the capsule out of the solid colliders it overlaps. The velocity comes from the distance
 * really covered, so a blocked move reads as slow.
 */
#include "engine/physics/CharacterCapsule.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace pelluna {
namespace {

/// Longer moves are made in steps, so that thin walls hold.
constexpr float kLongestStep = 0.1f;
// Bounds the cost: an offset longer than 64 * 0.1 = 6.4 gets longer steps instead of more.
constexpr int kMostSteps = 64;

}  // namespace

PELLUNA_COMPONENT(CharacterCapsule);

void CharacterCapsule::Move(Vector3 offset) {
  const Vector3 start = Object()->Position();
  // An offset 0.25 long gives 3 steps; a zero offset gives none.
  const int steps = std::min(Math::CeilToInt(offset.Magnitude() / kLongestStep), kMostSteps);
  grounded = false;
  for (int step = 0; step < steps; ++step) {
    Object()->Translate(offset / static_cast<float>(steps), Axes::World);
    LeaveSolids();
  }
  velocity = Time::Delta() > 0 ? (Object()->Position() - start) / Time::Delta() : Vector3();
}

void CharacterCapsule::LeaveSolids() {
  const Bounds bounds = GetBounds();
  for (const auto& other :
       Physics::OverlapBox(bounds.center, bounds.extents, {}, {Layer::kEverything, Triggers::Ignore})) {
    if (other->Object()->IsInside(Object())) continue;
    const auto way = Physics::ComputePenetration(this, Object()->Position(), Object()->Rotation(), other,
                                                 other->Object()->Position(), other->Object()->Rotation());
    if (!way) continue;
    Object()->Translate(way->direction * way->distance, Axes::World);
    // For a unit direction this means within 60 degrees of straight up. Once set, it holds for the
    // rest of the move.
    grounded = grounded || way->direction.y > 0.5f;
  }
}

}  // namespace pelluna
