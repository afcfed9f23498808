/*
 * Holds an obstacle's shape and place and reports changes to the navigation mesh, from enabling
 * until OnDisable removes it. Changes made while disabled are only stored, and OnEnable reports
 * them.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/internal/NavMesh.h"

namespace pelluna {

PELLUNA_COMPONENT(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type) {
  type.Property("size", &NavObstacle::Size, &NavObstacle::SetSize);
  type.Property("center", &NavObstacle::Center, &NavObstacle::SetCenter);
  type.Property("shape", &NavObstacle::Shape, &NavObstacle::SetShape);
  type.Property("carving", &NavObstacle::IsCarving, &NavObstacle::SetCarving);
}

void NavObstacle::SetSize(Vector3 value) {
  size = value;
  NoteChange();
}

void NavObstacle::SetCenter(Vector3 value) {
  center = value;
  NoteChange();
}

void NavObstacle::SetShape(NavObstacleShape value) {
  shape = value;
  NoteChange();
}

void NavObstacle::SetCarving(bool value) {
  // Turning carving off notes the obstacle again and does not remove it, so the mesh still gets
  // the component, now with the flag cleared.
  carving = value;
  NoteChange();
}

void NavObstacle::OnEnable() { NoteChange(); }
void NavObstacle::OnDisable() { navigation::NavMesh::Get().Remove(*this); }
void NavObstacle::OnTransformChanged() { NoteChange(); }

void NavObstacle::NoteChange() {
  if (IsActiveAndEnabled()) navigation::NavMesh::Get().Note(*this);
}

}  // namespace pelluna
