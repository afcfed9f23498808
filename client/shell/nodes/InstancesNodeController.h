#pragma once

#include "client/shell/nodes/Instance.h"
#include "client/shell/nodes/NodeController.h"

namespace pelluna {

/// A controller that owns scene objects by template id, several for each. Every object has an Instance component.
class InstancesNodeControllerBase : public BaseController {
 public:
  void AddObject(PlxOID templateId, const Weak<SceneObject>& object);

  // These two destroy the object. All three tell whether it was found.
  bool RemoveObject(PlxOID templateId, const Weak<SceneObject>& object);
  bool RemoveObject(PlxOID templateId, PlxOID instanceId);
  /// Hands the object over instead.
  bool RemoveObject(PlxOID templateId, PlxOID instanceId, Weak<SceneObject>& removed);

  /// The first that was added.
  Weak<SceneObject> GetObject(PlxOID templateId) const;
  Weak<SceneObject> GetObject(PlxOID templateId, PlxOID instanceId) const;
  /// Whether the instance is shown by an object other than `except`.
  bool HaveObject(PlxOID templateId, PlxOID instanceId, const Weak<SceneObject>& except = nullptr) const;
  /// Counts templates, not objects.
  int GetObjectsCount() const { return managedObjects.Count(); }
  List<Weak<SceneObject>> GetObjects(const NodeController::Comparison& orderBy = nullptr) const;
  PlxOID GetIdByObject(const Weak<SceneObject>& object) const;
  void ClearObjectCollection();

  void OnDestroy() override;

 protected:
  /// No list is empty.
  OrderedMap<PlxOID, List<Weak<SceneObject>>> managedObjects;

 private:
  bool Release(PlxOID templateId, const Weak<SceneObject>& object);
};

/// T names the component of the managed objects for the reader; nothing depends on it.
template <class T>
using InstancesNodeController = InstancesNodeControllerBase;

}  // namespace pelluna
