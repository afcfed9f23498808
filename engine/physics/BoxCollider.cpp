/*
 * Holds a box's full size, reports a change only when a new value differs, and derives scaled half
 * extents from it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/render/Renderer.h"

namespace pelluna {

PELLUNA_COMPONENT(BoxCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 value) {
  if (std::exchange(size, value) != value) NoteChange();
}

void BoxCollider::FitToRenderer() {
  const Weak<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  const Bounds bounds = renderer->LocalBounds();
  SetCenter(bounds.center);
  SetSize(bounds.Size());
}

// A negative size counts as its absolute value: (-2, 4, 1) at scale 1 gives (1, 2, 0.5).
ColliderGeometry BoxCollider::Geometry() const {
  return {ColliderGeometry::Kind::Box, Vector3::Scale(Vector3::Max(size, -size), AbsoluteScale()) / 2};
}

}  // namespace pelluna
