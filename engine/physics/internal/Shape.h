#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/Collider.h"

namespace pelluna::physics {

/// A collider's geometry as Bullet wants it.
class Shape {
 public:
  /// `convex` turns triangles into their hull.
  Shape(const ColliderGeometry& geometry, bool convex);

  btCollisionShape* Get() const { return shape.get(); }
  /// The radius of the largest ball that fits in its bounds.
  float InnerRadius() const;
  float Volume() const;

 private:
  btVector3 Size() const;
  void MakeTriangles(const Mesh& mesh, Vector3 scale);

  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
};

}  // namespace pelluna::physics
