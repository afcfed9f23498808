#pragma once

#include "engine/physics/Collider.h"

namespace pelluna {

/// A ball. It grows with the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value);

  ColliderGeometry Geometry() const override;

 private:
  float radius = 0.5f;
};

}  // namespace pelluna
