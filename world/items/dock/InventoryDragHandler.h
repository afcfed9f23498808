#pragma once

#include "client/shell/dragging/DragHandlerBase.h"
#include "world/items/dock/ItemStack.h"

namespace pelluna {

class ItemController;

/// Drags a tile's items onto drop targets, and settles the units that the drop reserves.
class InventoryDragHandler : public DragHandlerBase<PlxPlayerItem> {
 public:
  Ref<PlxPlayerItem> GetData() override;
  /// False for a gift that opens wherever it is dropped.
  bool ItemRequireTarget(const Ref<PlxPlayerItem>& playerItem) override;
  void SetImageVisible(float alpha);

  void Start() override;
  void Update() override;

 protected:
  String TooltipText() override;
  bool CanBeDragged() override;
  Weak<SceneObject> GetInstantiatedCloneTemplate() override;
  bool OnHandlerDrag(const Ref<PointerEvent>& event) override;
  void OnHandlerEndDrag(const Ref<PointerEvent>& event) override;

 private:
  using Target = Ref<IDropTarget<PlxPlayerItem>>;

  static Promise<> Drop(Weak<ItemController> copy, Target target, Vector3 point);
  void ChangeTarget(const Target& target, const RayHit& hit);
  /// Finds the target under the pointer and lets the copy follow it.
  void FollowTarget(const Ref<PlxPlayerItem>& item, const Ref<PointerEvent>& event);

  Weak<ItemController> itemController;
  /// The pointer of the drag, and the frame in which it last moved: the world can move under a pointer held still.
  Ref<PointerEvent> lastDrag;
  int lastDragFrame = -1;
};

}  // namespace pelluna
