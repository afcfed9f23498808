/*
 * Gives a collider the shape of a mesh, either its own or the one its object's MeshRenderer shows,
 * as triangles or as a hull.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/MeshRenderer.h"

namespace pelluna {

PELLUNA_COMPONENT(MeshCollider);

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
  type.Property("convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);
}

// Does not compare with the old mesh as SetConvex does, because setting the same one again is how
// changed mesh data gets noticed.
void MeshCollider::SetMesh(const Ref<Mesh>& value) {
  mesh = value;
  NoteChange();
}

void MeshCollider::SetConvex(bool value) {
  if (std::exchange(convex, value) != value) NoteChange();
}

// With neither source the mesh stays null, which GetBounds answers with default bounds.
ColliderGeometry MeshCollider::Geometry() const {
  const Mesh* source = mesh.Get();
  if (!source) {
    if (const Weak<MeshRenderer> renderer = GetComponent<MeshRenderer>()) source = renderer->GetMesh().Get();
  }
  return {convex ? ColliderGeometry::Kind::Hull : ColliderGeometry::Kind::Triangles, Object()->WorldScale(), source};
}

}  // namespace pelluna
