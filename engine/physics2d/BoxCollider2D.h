#pragma once

#include "engine/physics2d/Collider2D.h"

namespace pelluna {

/// A rectangle along its object's axes.
class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Type<BoxCollider2D>& type);

  Vector2 Size() const { return size; }
  void SetSize(Vector2 value);

  std::vector<Outline2D> Outlines() const override;

 private:
  Vector2 size = Vector2::One();
};

}  // namespace pelluna
