#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "engine/scene/SceneObject.h"

namespace pelluna {

template <class T>
class ICollectionManager;
class PlxInventoryPosition;
class PlxPlayerItem;

/// How a property reaches the placed items of one tile.
class IContainerUpdate {
 public:
  using Item = Ref<PlxPlayerItem>;

  virtual ~IContainerUpdate() = default;

  /// Builds the item's object, which is drawn if `active`.
  virtual Promise<Weak<SceneObject>> AddItem(Item playerItem, bool active) = 0;
  /// Takes over an object that exists already.
  virtual void AddItem(Item playerItem, Weak<SceneObject> transferred) = 0;
  /// Yields the object when it is preserved.
  virtual Weak<SceneObject> RemoveItem(Item playerItem, bool preserveObject) = 0;
  virtual void UpdateItem(Item playerItem) = 0;
  virtual void CleanItems(bool exceptShared) = 0;
  virtual std::optional<Vector3> GetItemPosition(Item playerItem) = 0;
  // The ordinals of these two are container types.
  virtual Promise<Item> ChangeItemParent(Item playerItem, int newOrdinal, Ref<PlxInventoryPosition> inventoryPosition,
                                         Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                         Weak<SceneObject> transferred) = 0;
  virtual Promise<Item> UpdateItemParent(Item playerItem, PlxOID newParentId, int newOrdinal,
                                         Ref<PlxInventoryPosition> inventoryPosition,
                                         Weak<SceneObject> transferred) = 0;
};

}  // namespace pelluna
