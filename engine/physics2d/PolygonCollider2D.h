/*
 * Declares a collider whose corners form one polygon outline; Points gives read access to the
 * stored list, so new corners go through SetPoints.
 */
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace pelluna {

/// A polygon without holes, convex or not.
class PolygonCollider2D : public Collider2D {
 public:
  static void Describe(Type<PolygonCollider2D>& type);

  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(const std::vector<Vector2>& value);

  std::vector<Outline2D> Outlines() const override;

 private:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace pelluna
