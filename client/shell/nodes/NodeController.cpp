/*
 * Looks up, replaces and removes the scene objects held under their ids. Both removals pass
 * through the overload that hands the object over; the other one then destroys it.
 */
#include "client/shell/nodes/NodeController.h"

namespace pelluna {

PELLUNA_COMPONENT(NodeController);

List<Weak<SceneObject>> NodeController::GetObjects(const Comparison& orderBy) const {
  List<Weak<SceneObject>> objects = managedObjects.Values();
  if (orderBy) objects.Sort(orderBy);
  return objects;
}

PlxOID NodeController::GetIdByObject(const Weak<SceneObject>& object) const {
  for (const auto& [id, managed] : managedObjects) {
    if (managed.Get() == object.Get()) return id;
  }
  return nullptr;
}

bool NodeController::RemoveObject(PlxOID id) {
  Weak<SceneObject> removed;
  if (!RemoveObject(id, removed)) return false;
  Destroy(removed);
  return true;
}

bool NodeController::RemoveObject(PlxOID id, Weak<SceneObject>& removed) {
  // Read before the entry is removed, since the id leads nowhere afterwards; null if the id is
  // absent.
  removed = managedObjects.Get(id);
  return managedObjects.Remove(id);
}

void NodeController::UpdateObject(PlxOID id, const Weak<SceneObject>& object) {
  if (HaveObject(id)) managedObjects.Set(id, object);
}

void NodeController::ClearObjectCollection() {
  for (const auto& [id, object] : managedObjects) Destroy(object);
  managedObjects.Clear();
}

void NodeController::OnDestroy() { ClearObjectCollection(); }

}  // namespace pelluna
