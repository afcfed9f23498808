/*
 * Stores a line's points and gives them out as one chain outline, with the collider's offset added
 * to a copy, so that the stored points stay unshifted.
 */
#include "engine/physics2d/EdgeCollider2D.h"

namespace pelluna {

PELLUNA_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Describe(Type<EdgeCollider2D>& type) {
  type.Property("points", &EdgeCollider2D::Points, &EdgeCollider2D::SetPoints);
}

void EdgeCollider2D::SetPoints(const std::vector<Vector2>& value) {
  points = value;
  NoteChange();
}

std::vector<Outline2D> EdgeCollider2D::Outlines() const {
  Outline2D chain{Outline2D::Kind::Chain, points};
  for (Vector2& point : chain.points) point += Offset();
  return {chain};
}

}  // namespace pelluna
