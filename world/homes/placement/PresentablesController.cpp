/*
 * Shows on a shelf the items that are attached to its carrier, and sends placements, moves and
 * removals to the server as attachments under the carrier's id and the shelf's ordinal. SetParent
 * ties the shelf to its carrier, subscribes to the attachment events of the home services and adds
 * what is attached already; from then on those events add, update and remove objects. It has to
 * run before the rest, which reads the carrier and the services that it stores. What may stand
 * here is decided by comparing the slots of the item and the carrier.
 */
#include "world/homes/placement/PresentablesController.h"

#include <cmath>
#include <vector>

#include "client/services/homes/HomeServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/components/BaseController.h"
#include "protocol/messages/commands/games/PlxSlot.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"
#include "world/items/awards/HarvestableItem.h"

namespace pelluna {
namespace {

// An id without a known slot does not count, nor does a slot whose ordinal equals the limit: 1100
// fails, 1101 passes.
bool IsPresentableSlot(PlxOID slotId) {
  const auto slot = BaseController::GetSessionContext()->GetService<CMSServices>()->GetSlot(slotId);
  return slot && slot->ordinal > PresentablesController::PRESENTABLE_SLOTS_LOW_LIMIT;
}

List<PlxOID> SlotsOf(const Ref<PlxPlayerItem>& playerItem) {
  return playerItem && playerItem->item ? playerItem->item->slotIds : List<PlxOID>();
}

}  // namespace

PELLUNA_COMPONENT(PresentablesController);
PELLUNA_COMPONENT(Container3DController);

// An item whose template has not been resolved lists no slots.
bool PresentablesController::HasMatchingSlots(const Item& playerItem1, const Item& playerItem2) {
  const List<PlxOID> slots1 = SlotsOf(playerItem1);
  const List<PlxOID> slots2 = SlotsOf(playerItem2);
  // Sharing a slot is not enough, since items can also have slots in common that have nothing to
  // do with shelves. The shared one must itself lie above the limit.
  return slots1.Any([&](PlxOID id) { return slots2.Contains(id) && IsPresentableSlot(id); });
}

bool PresentablesController::HavePresentableSlots(const Item& playerItem1, const Item& playerItem2) {
  return SlotsOf(playerItem1).Any(IsPresentableSlot) || SlotsOf(playerItem2).Any(IsPresentableSlot);
}

std::vector<PromiseBase> PresentablesController::SetParent(const Item& carrier, int index, bool active) {
  parentPlayerItem = carrier;
  // Set before the loop below, because Holds compares with GetOrdinal. Index 2 is stored as
  // FirstShelf + 2, and GetOrdinal takes FirstShelf off again to give 2.
  ordinal = static_cast<ContainerType>(static_cast<int>(ContainerType::FirstShelf) + index);
  // The event handlers recognise their carrier by this id, and AttachItem is called with it as the
  // parent.
  SetId(carrier->oid);
  services = Services();
  if (services) {
    services->OnAttachmentAdded.Add(this, &PresentablesController::OnAttachmentAdded);
    services->OnAttachmentUpdated.Add(this, &PresentablesController::OnAttachmentUpdated);
    services->OnAttachmentRemoved.Add(this, &PresentablesController::OnAttachmentRemoved);
  }
  std::vector<PromiseBase> added;
  for (const Item& attachment : carrier->attachedItems) {
    // Attachments with another ordinal belong to another shelf of the same carrier, and those with
    // a slot id do not stand on a shelf.
    if (Holds(attachment)) added.push_back(AddItem(attachment, active, nullptr));
  }
  return added;
}

void PresentablesController::OnDestroy() {
  FloorController::OnDestroy();
  // Without services SetParent has subscribed to nothing, so there is nothing to undo.
  if (!services) return;
  services->OnAttachmentAdded.RemoveAll(this);
  services->OnAttachmentUpdated.RemoveAll(this);
  services->OnAttachmentRemoved.RemoveAll(this);
}

void PresentablesController::OnAttachmentAdded(PlxOID parentId, Item attachment) {
  // The shelves of one carrier share its id, so the ordinal has to match as well.
  if (parentId == Id() && Holds(attachment)) AddItem(attachment, true, nullptr);
}

void PresentablesController::OnAttachmentUpdated(PlxOID parentId, Item attachment) {
  if (parentId == Id() && (attachment->ordinal == GetOrdinal() || !attachment->slotId)) UpdateItem(attachment);
}

void PresentablesController::OnAttachmentRemoved(PlxOID parentId, Item attachment) {
  if (parentId == Id() && attachment->ordinal == GetOrdinal()) RemoveItem(attachment, false);
}

bool PresentablesController::ContainerValidItem(const Item& playerItem) {
  // A carrier that is dragged has its own shelves under the pointer.
  if (!playerItem || !playerItem->item || playerItem->oid == Id()) return false;
  // The inside of a container goes by the floor's rules; neither isPresentable nor the slots
  // matter there.
  if (parentPlayerItem->item->IsContainer3D()) return FloorController::ContainerValidItem(playerItem);
  if (!playerItem->item->isPresentable) return false;
  // If either side lists no slots, nothing can match, so the item fits only when neither side has
  // a presentable slot. A carrier without slots takes an item whose one slot has ordinal 1100 and
  // refuses it at 1101. When both list slots, they must share a presentable one.
  if (playerItem->item->slotIds.IsEmpty() || parentPlayerItem->item->slotIds.IsEmpty())
    return !HavePresentableSlots(parentPlayerItem, playerItem);
  return HasMatchingSlots(playerItem, parentPlayerItem);
}

// Rounds to whole units on a carrier with slots and to tenths on any other: 1.4 becomes 1 on the
// first, 0.26 becomes 0.3 on the second. In the default rounding mode halves go to the even
// neighbour, so 2.5 becomes 2.
float PresentablesController::Metric1(float oldValue) {
  if (!parentPlayerItem->item->slotIds.IsEmpty()) return std::nearbyint(oldValue);
  return static_cast<float>(std::nearbyint(oldValue * 10.0) / 10);
}

Vector3 PresentablesController::SnapToGrid(Vector3 point, Vector3 previous) {
  // A zero `previous` means that there is none. Any other value replaces `point` entirely.
  const Vector3 wanted = previous == Vector3::Zero() ? point : previous;
  if (AdvancedEditingEvent::IsOn()) return wanted;
  const Vector3 center = ContainerBounds().center;
  // The offset from the centre is rounded, not the position, which keeps the grid centred on the
  // shelf. With the centre at 3.25 and 3.5 wanted, an offset of 0.25 snaps to 0.2 and gives 3.45.
  // The height is left alone.
  return {center.x + Metric1(wanted.x - center.x), wanted.y, center.z + Metric2(wanted.z - center.z)};
}

Promise<bool> PresentablesController::PlaceItem(Item playerItem, Vector3 position, Quaternion rotation) {
  const auto converted = CorvantaConversion::ToCorvantaInventoryPosition(position, rotation);
  const auto attaching = services->AttachItem(Id(), playerItem, GetOrdinal(), converted);
  // A failed call and a refusal by the server end alike: the item's transaction is cancelled and
  // the caller gets an exception, not false.
  if (!co_await attaching.Succeeds() || !attaching.Value()) {
    playerItem->CancelTransaction();
    throw Rejected("Attachment refused");
  }
  playerItem->inventoryPosition = converted;
  // The shelf can be destroyed during the wait. The item is attached all the same, so the answer
  // stays true.
  if (!Object()) co_return true;
  // OnAttachmentAdded may have shown the item during the wait; adding it again would give it a
  // second object.
  if (HaveObject(playerItem->oid)) {
    UpdateItem(playerItem);
  } else {
    // Not awaited, so the placement is reported without waiting for the object to load.
    ShowNewItem(playerItem);
  }
  co_return true;
}

Promise<> PresentablesController::ShowNewItem(Item playerItem) {
  const auto object = co_await AddItem(playerItem, true, nullptr);
  if (object && playerItem->item->IsHarvestable()) HarvestableItem::TriggerStateUpdate({playerItem->oid}, services);
}

void PresentablesController::ContainerUpdateItem(Item playerItem, Weak<SceneObject> object3D) {
  const Vector3 size = object3D->GetComponent<PlacedItemController>()->PlacedBounds()->GetBounds().Size();
  objectSize = ComputeFootprint(size);
  // The footprint exists only during a drag. Zero makes SnapToGrid start from the object's present
  // position.
  if (currentDragObject) {
    currentDragObject->SetLocalScale(size);
    currentDragObject->SetPosition(SnapToGrid(object3D->Position(), Vector3::Zero()));
  }
  const auto position =
      CorvantaConversion::ToCorvantaInventoryPosition(object3D->LocalPosition(), object3D->Rotation());
  // The edit ends whether the server accepts the position or not.
  services->AttachItem(Id(), playerItem, GetOrdinal(), position).Finally(this, [this] { EndEdit(); });
}

Promise<PresentablesController::Item> PresentablesController::ContainerChangeParent(
    Item playerItem, PlxOID, Ref<PlxInventoryPosition> inventoryPosition, Weak<SceneObject> transferred) {
  // The id that is passed in is ignored; the new parent is this shelf's carrier.
  return FindInParents<HomeTheme>()->UpdateItemParent(playerItem, Id(), GetOrdinal(), inventoryPosition, transferred);
}

Promise<bool> PresentablesController::ContainerRemoveItem(Item playerItem) {
  const auto detaching = services->DettachItem(playerItem);
  // The object goes only once the server has agreed, so after a failure or refusal the item still
  // stands here.
  if (!co_await detaching.Succeeds() || !detaching.Value()) co_return false;
  OnRemoveItem(playerItem);
  co_return true;
}

std::vector<PromiseBase> PresentablesController::TriggerRemoveItems() {
  std::vector<PromiseBase> detached;
  for (const Item& attachment : parentPlayerItem->attachedItems) {
    // Only the requests are made here. The objects are taken away by OnAttachmentRemoved.
    if (Holds(attachment)) detached.push_back(services->DettachItem(attachment));
  }
  return detached;
}

bool Container3DController::ContainerValidItem(const Item& playerItem) {
  // The base check comes first because it turns away a null item or template, which the other two
  // would dereference. They keep cribs and further containers out of a container.
  return PresentablesController::ContainerValidItem(playerItem) && !playerItem->item->IsACrib() &&
         !playerItem->item->IsContainer3D();
}

}  // namespace pelluna
