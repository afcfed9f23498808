#pragma once

#include "engine/physics2d/Collider2D.h"

namespace pelluna {

/// A line through two or more points, solid from both sides, such as ground to run on.
class EdgeCollider2D : public Collider2D {
 public:
  static void Describe(Type<EdgeCollider2D>& type);

  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(const std::vector<Vector2>& value);

  std::vector<Outline2D> Outlines() const override;

 private:
  std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace pelluna
