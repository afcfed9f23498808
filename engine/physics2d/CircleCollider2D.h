#pragma once

#include "engine/physics2d/Collider2D.h"

namespace pelluna {

/// A disc. Its object's larger scale of x and y scales it.
class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Type<CircleCollider2D>& type);

  float Radius() const { return radius; }
  void SetRadius(float value);

  std::vector<Outline2D> Outlines() const override;

 private:
  float radius = 0.5f;
};

}  // namespace pelluna
