/*
 * Keeps the objects of each template id in a list, and tells them apart by the id that their
 * Instance component returns. Removals go through Release, which drops a list with its last
 * object, so that the count of templates stays right. The objects still held are destroyed with
 * the controller.
 */
#include "client/shell/nodes/InstancesNodeController.h"

namespace pelluna {
namespace {

// An object that is gone or has no Instance component counts as no match.
bool Shows(const Weak<SceneObject>& object, PlxOID instanceId) {
  const auto instance = object ? object->GetComponent<Instance>() : nullptr;
  return instance && instance->GetInstanceId() == instanceId;
}

}  // namespace

PELLUNA_COMPONENT(InstancesNodeControllerBase);

void InstancesNodeControllerBase::AddObject(PlxOID templateId, const Weak<SceneObject>& object) {
  auto& objects = managedObjects[templateId];
  // A new list gets its first object at once, so none stays empty. Adding the same object twice
  // has no effect.
  if (!objects.Contains(object)) objects.Add(object);
}

// An object that is not listed under this template is left alive.
bool InstancesNodeControllerBase::RemoveObject(PlxOID templateId, const Weak<SceneObject>& object) {
  if (!Release(templateId, object)) return false;
  Destroy(object);
  return true;
}

bool InstancesNodeControllerBase::RemoveObject(PlxOID templateId, PlxOID instanceId) {
  const auto object = GetObject(templateId, instanceId);
  return object && RemoveObject(templateId, object);
}

bool InstancesNodeControllerBase::RemoveObject(PlxOID templateId, PlxOID instanceId, Weak<SceneObject>& removed) {
  removed = GetObject(templateId, instanceId);
  // Only the entry goes; the object lives on with the caller. If nothing matches, `removed` is
  // null.
  return removed && Release(templateId, removed);
}

bool InstancesNodeControllerBase::Release(PlxOID templateId, const Weak<SceneObject>& object) {
  auto* objects = managedObjects.Find(templateId);
  if (!objects || !objects->Remove(object)) return false;
  if (objects->IsEmpty()) managedObjects.Remove(templateId);
  return true;
}

Weak<SceneObject> InstancesNodeControllerBase::GetObject(PlxOID templateId) const {
  return managedObjects.Get(templateId).FirstOrDefault();
}

Weak<SceneObject> InstancesNodeControllerBase::GetObject(PlxOID templateId, PlxOID instanceId) const {
  return managedObjects.Get(templateId).Find([&](const auto& object) { return Shows(object, instanceId); });
}

bool InstancesNodeControllerBase::HaveObject(PlxOID templateId, PlxOID instanceId,
                                             const Weak<SceneObject>& except) const {
  return managedObjects.Get(templateId).Any([&](const auto& object) {
    return object != except && Shows(object, instanceId);
  });
}

List<Weak<SceneObject>> InstancesNodeControllerBase::GetObjects(const NodeController::Comparison& orderBy) const {
  auto all = List<Weak<SceneObject>>::Create();
  // Without a comparison the objects come grouped by template, not in the overall order of adding.
  for (const auto& [id, objects] : managedObjects) all.AddRange(objects);
  if (orderBy) all.Sort(orderBy);
  return all;
}

PlxOID InstancesNodeControllerBase::GetIdByObject(const Weak<SceneObject>& object) const {
  for (const auto& [id, objects] : managedObjects) {
    if (objects.Contains(object)) return id;
  }
  return nullptr;
}

void InstancesNodeControllerBase::ClearObjectCollection() {
  // GetObjects returns a separate list, so the loop does not depend on managedObjects staying
  // unchanged while objects are destroyed.
  for (const auto& object : GetObjects()) Destroy(object);
  managedObjects.Clear();
}

void InstancesNodeControllerBase::OnDestroy() { ClearObjectCollection(); }

}  // namespace pelluna
