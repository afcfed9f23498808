#pragma once

#include <functional>

#include "core/collections/List.h"
#include "core/collections/OrderedMap.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A controller that owns scene objects, one for each id, and destroys them when it is destroyed itself.
class NodeController : public BaseController {
 public:
  /// Below zero when the first object comes before the second.
  using Comparison = std::function<int(const Weak<SceneObject>&, const Weak<SceneObject>&)>;

  /// An id that is present keeps its object; the one given is then neither stored nor destroyed.
  void AddObject(PlxOID id, const Weak<SceneObject>& object) { managedObjects.TryAdd(id, object); }
  Weak<SceneObject> GetObject(PlxOID id) const { return managedObjects.Get(id); }
  bool HaveObject(PlxOID id) const { return managedObjects.Contains(id); }
  int GetObjectsCount() const { return managedObjects.Count(); }
  /// A new list, in the order of adding unless a comparison is given.
  List<Weak<SceneObject>> GetObjects(const Comparison& orderBy = nullptr) const;
  PlxOID GetIdByObject(const Weak<SceneObject>& object) const;

  /// Destroys the object. False when the id is absent.
  bool RemoveObject(PlxOID id);
  /// Hands the object over instead of destroying it.
  bool RemoveObject(PlxOID id, Weak<SceneObject>& removed);
  /// Ignores an absent id. The replaced object is the caller's from then on.
  void UpdateObject(PlxOID id, const Weak<SceneObject>& object);
  void ClearObjectCollection();

  void OnDestroy() override;

 protected:
  OrderedMap<PlxOID, Weak<SceneObject>> managedObjects;
};

}  // namespace pelluna
