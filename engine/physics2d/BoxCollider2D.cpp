/*
 * Supplies a rectangle's four corners as a single polygon around the collider's offset, and notes
 * a change only when the size really differs.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace pelluna {

PELLUNA_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::SetSize(Vector2 value) {
  if (std::exchange(size, value) != value) NoteChange();
}

std::vector<Outline2D> BoxCollider2D::Outlines() const {
  // Signs are dropped: a size of (-2, 4) gives half (1, 2).
  const Vector2 half(std::abs(size.x) / 2, std::abs(size.y) / 2);
  const Vector2 at = Offset();
  return {
      {Outline2D::Kind::Polygon, {at - half, at + Vector2(half.x, -half.y), at + half, at + Vector2(-half.x, half.y)}}};
}

}  // namespace pelluna
