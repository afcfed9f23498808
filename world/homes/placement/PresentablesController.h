#pragma once

#include <vector>

#include "core/async/Promise.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/FloorController.h"

namespace pelluna {

class HomeServices;
class PlxInventoryPosition;

/// A shelf on a placed item, the carrier. What stands on it is attached to the carrier, whose id it has.
class PresentablesController : public FloorController {
 public:
  /// Slots with a greater ordinal say which presentables fit which carriers.
  static constexpr int PRESENTABLE_SLOTS_LOW_LIMIT = 1100;

  static bool HasMatchingSlots(const Item& playerItem1, const Item& playerItem2);
  /// Whether either has one.
  static bool HavePresentableSlots(const Item& playerItem1, const Item& playerItem2);

  /// Makes it the carrier's shelf of that index. Gives the promises of the objects on it.
  std::vector<PromiseBase> SetParent(const Item& carrier, int index, bool active);
  const Item& GetParent() const { return parentPlayerItem; }
  /// Sends everything on it back to the dock.
  std::vector<PromiseBase> TriggerRemoveItems();

  /// Its index, which is the ordinal of the attachments on it.
  int GetOrdinal() const override { return static_cast<int>(ordinal) - static_cast<int>(ContainerType::FirstShelf); }
  bool ContainerValidItem(const Item& playerItem) override;
  Vector3 ComputeFootprint(Vector3 size) override { return {size.x, 0.1f, size.z}; }
  float Metric1(float oldValue) override;
  float Metric2(float oldValue) override { return Metric1(oldValue); }
  Vector3 SnapToGrid(Vector3 point, Vector3 previous) override;

  Promise<bool> PlaceItem(Item playerItem, Vector3 position, Quaternion rotation) override;
  void ContainerUpdateItem(Item playerItem, Weak<SceneObject> object3D) override;
  Promise<bool> ContainerRemoveItem(Item playerItem) override;
  using FloorController::ContainerChangeParent;
  Promise<Item> ContainerChangeParent(Item playerItem, PlxOID, Ref<PlxInventoryPosition> inventoryPosition,
                                      Weak<SceneObject> transferred) override;

  /// It stays on its collider's layer.
  void OnCreate() override {}
  void OnDestroy() override;

 protected:
  bool InterractsWithNavMesh(const Item&) override { return false; }

 private:
  bool Holds(const Item& attachment) const { return attachment->ordinal == GetOrdinal() && !attachment->slotId; }
  Promise<> ShowNewItem(Item playerItem);
  void OnAttachmentAdded(PlxOID parentId, Item attachment);
  void OnAttachmentUpdated(PlxOID parentId, Item attachment);
  void OnAttachmentRemoved(PlxOID parentId, Item attachment);

  Item parentPlayerItem;
  Ref<HomeServices> services;
};

/// The inside of a playhouse or the like, which takes furniture.
class Container3DController : public PresentablesController {
 public:
  bool ContainerValidItem(const Item& playerItem) override;

 protected:
  bool InterractsWithNavMesh(const Item&) override { return true; }
};

}  // namespace pelluna
