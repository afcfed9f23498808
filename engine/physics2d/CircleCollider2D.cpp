/*
 * Supplies a single circle around the collider's offset, and notes a change only when the radius
 * really differs.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace pelluna {

PELLUNA_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::SetRadius(float value) {
  if (std::exchange(radius, value) != value) NoteChange();
}

std::vector<Outline2D> CircleCollider2D::Outlines() const {
  // A radius of -0.5 counts as 0.5.
  return {{Outline2D::Kind::Circle, {}, Offset(), std::abs(radius)}};
}

}  // namespace pelluna
