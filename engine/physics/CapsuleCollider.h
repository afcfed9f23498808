/*
 * Holds a capsule's radius, tip-to-tip height and axis, which Geometry turns into the shape that
 * the base collider works with.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace pelluna {

PELLUNA_ENUM(CapsuleAxis, X, Y, Z);

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value);
  /// From tip to tip.
  float Height() const { return height; }
  void SetHeight(float value);
  CapsuleAxis Axis() const { return axis; }
  void SetAxis(CapsuleAxis value);

  ColliderGeometry Geometry() const override;

 private:
  float radius = 0.5f;
  // With the default radius, 2 - 2 * 0.5 leaves a straight part 1 long.
  float height = 2;
  CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace pelluna
