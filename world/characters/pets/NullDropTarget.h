#pragma once

#include "client/shell/dragging/IDropTarget.h"

namespace pelluna {

class PlxPlayerItem;

/// Takes an item that needs no target and was dropped on none: one of it is used up, and what that awards is shown.
class NullDropTarget : public Counted, public IDropTarget<PlxPlayerItem> {
 public:
  using Item = Ref<PlxPlayerItem>;

  /// Rejected if the server refuses, with the item back in the dock.
  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;

  bool OnDragEnter(const Item&, Vector3, Vector3, const Weak<SceneObject>&) override { return true; }
  bool OnDragOver(const Item&, Vector3) override { return true; }
  bool OnDragExit(const Item&) override { return true; }
  void OnDropCancel(const Weak<SceneObject>&) override {}
  bool IsDropObjectPositionValid(const Item&) override { return true; }
  bool ContainerValidItem(const Item&) override { return true; }
  QuantityTransfer GetQuantityTransferType() override { return QuantityTransfer::ONE; }
  int GetCapacity() override { return 1; }
};

}  // namespace pelluna
