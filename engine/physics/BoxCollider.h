#pragma once

#include "engine/physics/Collider.h"

namespace pelluna {

/// A box along its object's axes.
class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vector3 Size() const { return size; }
  void SetSize(Vector3 value);
  /// Takes the centre and size of what the object's own renderer draws, if it has one.
  void FitToRenderer();

  ColliderGeometry Geometry() const override;

 private:
  Vector3 size = Vector3::One();
};

}  // namespace pelluna
