#include "engine/navigation/NavArea.h"

#include "engine/navigation/internal/NavMesh.h"

namespace pelluna {

PELLUNA_COMPONENT(NavArea);

void NavArea::Describe(Type<NavArea>& type) {
  type.Property("size", &NavArea::Size, &NavArea::SetSize);
  type.Property("center", &NavArea::Center, &NavArea::SetCenter);
  type.Property("cost", &NavArea::Cost, &NavArea::SetCost);
}

void NavArea::SetSize(Vector3 value) {
  size = value;
  NoteChange();
}

void NavArea::SetCenter(Vector3 value) {
  center = value;
  NoteChange();
}

void NavArea::SetCost(float value) {
  // A cost below that of plain ground would lead the search astray, and one that is not a number everywhere.
  cost = value > 1 ? std::min(value, kHighestCost) : 1;
  NoteChange();
}

void NavArea::OnEnable() { NoteChange(); }
void NavArea::OnDisable() { navigation::NavMesh::Get().Remove(*this); }
void NavArea::OnTransformChanged() { NoteChange(); }

void NavArea::NoteChange() {
  if (IsActiveAndEnabled()) navigation::NavMesh::Get().Note(*this);
}

}  // namespace pelluna
