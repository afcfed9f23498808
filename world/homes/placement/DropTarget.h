#pragma once

#include "client/shell/dragging/IDropTarget.h"
#include "client/shell/nodes/NodeController.h"

namespace pelluna {

class PlxPlayerItem;

/// Something onto which an owned item can be dropped. It takes the items of certain categories.
class DropTarget : public NodeController, public IDropTarget<PlxPlayerItem> {
 public:
  using Item = Ref<PlxPlayerItem>;

  static constexpr int kContainerLayer = Layer::kDropTargets;

  void OnCreate() override { Object()->SetLayer(kContainerLayer); }

  bool OnDragEnter(const Item& playerItem, Vector3, Vector3, const Weak<SceneObject>&) override {
    return ContainerValidItem(playerItem);
  }
  bool OnDragOver(const Item& playerItem, Vector3) override { return ContainerValidItem(playerItem); }
  bool OnDragExit(const Item& playerItem) override { return ContainerValidItem(playerItem); }
  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;
  void OnDropCancel(const Weak<SceneObject>&) override {}
  bool IsDropObjectPositionValid(const Item&) override { return true; }
  /// Whether one of the item's categories, or the parent of one, is required, and none is excluded.
  bool ContainerValidItem(const Item& playerItem) override;
  QuantityTransfer GetQuantityTransferType() override { return QuantityTransfer::ONE; }
  int GetCapacity() override { return 1; }

  virtual List<String> RequiredItemCategories() = 0;
  virtual List<String> ExcludedItemCategories() { return {}; }
  virtual bool HasFootprint(const Item&) { return false; }
};

}  // namespace pelluna
