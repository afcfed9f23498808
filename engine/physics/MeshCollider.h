#pragma once

#include "engine/physics/Collider.h"

namespace pelluna {

/// The triangles of a mesh, or the convex hull around them. A trigger, and a part of a body that moves freely, is
/// always the hull.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  static void Describe(Type<MeshCollider>& type);

  /// With none, that of the object's MeshRenderer is used.
  const Ref<Mesh>& GetMesh() const { return mesh; }
  /// Call it again after changing the mesh's data.
  void SetMesh(const Ref<Mesh>& value);
  bool IsConvex() const { return convex; }
  void SetConvex(bool value);

  ColliderGeometry Geometry() const override;

 private:
  Ref<Mesh> mesh;
  bool convex = false;
};

}  // namespace pelluna
