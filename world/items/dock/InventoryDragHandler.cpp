#include "world/items/dock/InventoryDragHandler.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/PlacementContainer.h"
#include "world/items/dock/ItemController.h"

namespace pelluna {
namespace {

constexpr float kHoverHeight = 0.1f;

}  // namespace

PELLUNA_COMPONENT(InventoryDragHandler);

void InventoryDragHandler::Start() {
  DragHandlerBase::Start();
  itemController = GetComponent<ItemController>();
}

// A camera that swings, or a model that comes in, changes what the copy is over with no move of the pointer.
void InventoryDragHandler::Update() {
  DragHandlerCore::Update();
  if (!dragging || !cloneToDrag || !lastDrag || lastDragFrame == Time::FrameCount()) return;
  if (const auto item = GetData()) FollowTarget(item, lastDrag);
}

Ref<PlxPlayerItem> InventoryDragHandler::GetData() { return itemController ? itemController->GetItem(true) : nullptr; }

String InventoryDragHandler::TooltipText() {
  const auto owned = GetData();
  return owned && owned->item ? owned->item->name : String();
}

bool InventoryDragHandler::CanBeDragged() { return itemController && itemController->AllowedToDrag(); }

bool InventoryDragHandler::ItemRequireTarget(const Ref<PlxPlayerItem>& playerItem) {
  if (!playerItem || !playerItem->item) return false;
  return !playerItem->item->itemCategories.Any(
      [](const auto& category) { return category->name == "DragAndDropGift"; });
}

void InventoryDragHandler::SetImageVisible(float alpha) { FindInChildren<RawPicture>()->FadeTo(alpha, 0.01f); }

Weak<SceneObject> InventoryDragHandler::GetInstantiatedCloneTemplate() {
  const auto copy = Instantiate(Resources::Load<Template>(itemController->CloneTemplate()));
  const auto tile = copy->GetComponent<ItemController>();
  tile->MakeGhost();
  tile->CloneItemList(itemController);
  return copy;
}

bool InventoryDragHandler::OnHandlerDrag(const Ref<PointerEvent>& event) {
  const auto item = GetData();
  if (!readyToDrag || !cloneToDrag || !item) return false;
  const auto copy = cloneToDrag->GetComponent<ItemController>();
  if (!std::exchange(dragging, true)) {
    // A piece of furniture that was picked up is put down where it stands, as a press on another piece puts it down:
    // it would stay lifted, with its menu, while this one is placed.
    EditModeControl::ResetRoomEditingMode();
    copy->Instantiate3DObject(Vector3::Up());
  }
  rt->SetAnchoredPosition(event->position * factor);
  lastDrag = event;
  lastDragFrame = Time::FrameCount();
  FollowTarget(item, event);
  return true;
}

void InventoryDragHandler::FollowTarget(const Ref<PlxPlayerItem>& item, const Ref<PointerEvent>& event) {
  RayHit hit;
  const Target target = GetCorrectTargetForCategory(item, hit, event, localGraphicsRaycaster, this);
  if (target && target == currentDropTarget) {
    target->OnDragOver(item, hit.point);
    cloneToDrag->GetComponent<ItemController>()->Move3DObject(hit.point + hit.normal * kHoverHeight);
  } else {
    ChangeTarget(target, hit);
  }
}

// Only the surfaces of a home are entered; other targets meet nothing but the drop.
void InventoryDragHandler::ChangeTarget(const Target& target, const RayHit& hit) {
  const auto copy = cloneToDrag->GetComponent<ItemController>();
  if (const Target left = std::exchange(currentDropTarget, nullptr)) {
    left->OnDragExit(GetData());
    copy->Hide3DObject();
  }
  const auto surface = target.As<PlacementContainer>();
  if (!surface || !copy->Is3DReady()) return;
  const auto model = copy->Instantiate3DObject(surface->GetNormal());
  copy->EnableIcon(!target->OnDragEnter(GetData(), hit.point, hit.normal, model));
  currentDropTarget = target;
}

void InventoryDragHandler::OnHandlerEndDrag(const Ref<PointerEvent>& event) {
  lastDrag = nullptr;
  if (!cloneToDrag) return;
  const auto item = GetData();
  const Target entered = std::exchange(currentDropTarget, nullptr);
  RayHit hit;
  const Target target = item ? GetCorrectTargetForCategory(item, hit, event, localGraphicsRaycaster, this) : nullptr;
  if (target && (!entered || target == entered) && target->IsDropObjectPositionValid(item)) {
    Drop(std::exchange(cloneToDrag, nullptr)->GetComponent<ItemController>(), target, hit.point);
    return;
  }
  if (target) target->OnDropCancel(nullptr);
  if (item && entered && entered != target) entered->OnDragExit(item);
  ClearClone();
}

// The dragged tile may be gone by the time of the answer, so the drop owns the copy and needs nothing of the handler.
Promise<> InventoryDragHandler::Drop(Weak<ItemController> copy, Target target, Vector3 point) {
  const auto model = copy->Get3DObject();
  const ItemStack::Reservation reserved = copy->ReserveItem(target);
  bool isAccepted = false;
  if (!reserved.items.IsEmpty()) {
    const auto answer =
        target->OnDrop(reserved.items, reserved.index, point, model ? model->Rotation() : Quaternion::Identity());
    if (co_await answer.Succeeds()) isAccepted = co_await answer;
  }
  if (isAccepted) {
    ItemController::Success(reserved.items);
  } else {
    ItemController::CancelMove(reserved.items);
  }
  if (copy) Destroy(copy->Object());
}

}  // namespace pelluna
