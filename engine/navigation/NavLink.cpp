/*
 * Holds a link's ends and direction and reports changes to the navigation mesh. Setters store the
 * value before NoteChange, because the mesh is handed the component itself.
 */
#include "engine/navigation/NavLink.h"

#include "engine/navigation/internal/NavMesh.h"

namespace pelluna {

PELLUNA_COMPONENT(NavLink);

void NavLink::Describe(Type<NavLink>& type) {
  type.Property("startPoint", &NavLink::StartPoint, &NavLink::SetStartPoint);
  type.Property("endPoint", &NavLink::EndPoint, &NavLink::SetEndPoint);
  type.Property("twoWay", &NavLink::IsTwoWay, &NavLink::SetTwoWay);
}

void NavLink::SetStartPoint(Vector3 value) {
  startPoint = value;
  NoteChange();
}

void NavLink::SetEndPoint(Vector3 value) {
  endPoint = value;
  NoteChange();
}

void NavLink::SetTwoWay(bool value) {
  twoWay = value;
  NoteChange();
}

void NavLink::OnEnable() { NoteChange(); }
void NavLink::OnDisable() { navigation::NavMesh::Get().Remove(*this); }
void NavLink::OnTransformChanged() { NoteChange(); }

void NavLink::NoteChange() {
  // While disabled, values are only stored; OnEnable then reports them together, and OnDisable
  // takes the link out again.
  if (IsActiveAndEnabled()) navigation::NavMesh::Get().Note(*this);
}

}  // namespace pelluna
