#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "protocol/model/collections/ICollectionManager.h"
#include "protocol/model/items/PlxPlaceItemAction.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

class ContainerServices;
class InteractiveObject;

/// The inside of a storage container, in its window: a tile for each kind of item.
class ContainerController : public DropTarget {
 public:
  /// The ordinals of the slots that say what a container takes.
  enum class SlotType { Food = 1001, Clothing, Car, Furniture, Presentable, TradingPage, TradingItem };

  static String GetCategory(int slotOrdinal);

  /// `kinds` is the number of different items that fit. `opener` is left when the window closes.
  void Initialize(const Item& containerItem, int kinds, const List<Item>& attachments,
                  const Weak<InteractiveObject>& opener);

  List<String> RequiredItemCategories() override { return containerCategories; }
  bool ContainerValidItem(const Item& playerItem) override;
  bool IsDropObjectPositionValid(const Item&) override;
  /// Answers without waiting for the server.
  Promise<bool> OnDrop(List<Item> playerItems, int, Vector3, Quaternion) override;
  void OnDestroy() override;

 private:
  bool HasRoomFor(const Item& item) const;
  void InstantiateItem(const Item& item);
  void OnItemAdded(Item item, AddContext);
  void OnItemRemoved(Item item);
  void OnQuantityInTransitChange(Item item);
  void TriggerAddItem(const Item& item) { Request(item, PlxPlaceItemAction::ATTACH_ONLY); }
  void TriggerRemoveItem(const Item& item);
  Promise<> Request(Item item, PlxPlaceItemAction action);

  List<String> containerCategories = List<String>::Create();
  int capacity = 0;
  Ref<ContainerServices> containerServices;
  Item container;
  Weak<InteractiveObject> parentObject;
};

}  // namespace pelluna
