#pragma once

#include <optional>

#include "core/math/Bounds.h"
#include "world/homes/placement/DropTarget.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

template <class T>
class ICollectionManager;
class PlxInventoryPosition;
class PlxOID;
class PlxPlayerItem;

/// A surface of a home on which items are placed.
class PlacementContainer : public DropTarget, public IVisibilityFilter {
 public:
  /// Its container type.
  virtual int GetOrdinal() const = 0;
  virtual Vector3 GetNormal() const = 0;
  /// Where the footprint is; zero without one.
  virtual Vector3 GetDropObjectPosition() const = 0;
  virtual Vector3 GetDropObjectLocalPosition() const = 0;
  /// After the dragged object was turned.
  virtual void OnRotate(const Item& playerItem, const Weak<SceneObject>& object3D) = 0;

  /// Sends the position that is stored in the item.
  virtual void ContainerUpdateItem(Item playerItem, Weak<SceneObject> object3D) = 0;
  /// Takes the item back to the dock, what stands on it first. Yields whether the server agreed.
  virtual Promise<bool> ContainerRemoveItem(Item playerItem) = 0;
  /// Moves an item here from another surface of the property. The position is local.
  virtual Promise<Item> ContainerChangeParent(Item playerItem, PlxOID newParentId,
                                              Ref<PlxInventoryPosition> inventoryPosition,
                                              Weak<SceneObject> transferred) = 0;
  /// Moves an item here from another collection. The position is in the world.
  virtual Promise<Item> ContainerChangeParent(Item playerItem, Ref<PlxInventoryPosition> inventoryPosition,
                                              Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                              Weak<SceneObject> transferred) = 0;
  /// Forgets the item's object without destroying it.
  virtual void RemoveReferences(const Item& playerItem) = 0;
  /// Whether the item replaces the surface's mesh instead of standing on it.
  virtual bool IsReplacement(const Item& playerItem) = 0;
  virtual bool AllowRotation() = 0;
  virtual bool AllowRemoval(const Item& playerItem) = 0;
  virtual std::optional<Bounds> FindEmptySpace(int length, int width) = 0;

 protected:
  virtual bool InterractsWithNavMesh(const Item& playerItem) = 0;
};

}  // namespace pelluna
