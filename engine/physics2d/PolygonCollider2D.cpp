/*
 * Keeps a polygon's corners as given, notes each new set as a change, and hands out one polygon
 * outline whose copied corners are shifted by the offset.
 */
#include "engine/physics2d/PolygonCollider2D.h"

namespace pelluna {

PELLUNA_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
  type.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& value) {
  points = value;
  NoteChange();
}

std::vector<Outline2D> PolygonCollider2D::Outlines() const {
  Outline2D polygon{Outline2D::Kind::Polygon, points};
  for (Vector2& point : polygon.points) point += Offset();
  return {polygon};
}

}  // namespace pelluna
