/*
 * Shows a container's contents as tiles and turns drags into attach and detach requests.
 * Initialize must run first: it creates the service, subscribes to its adds and removes, and
 * builds the accepted categories and the first tiles. A drop sends an attach request, while an
 * item that goes into transit sends a detach request. Tiles are made and removed in the add and
 * remove handlers, not by the requests themselves.
 */
#include "world/homes/placement/ContainerController.h"

#include "client/services/items/ContainerServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/messages/commands/games/PlxSlot.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/items/dock/ItemController.h"

namespace pelluna {
namespace {

constexpr int kLastContainerSlot = 1099;

}  // namespace

PELLUNA_COMPONENT(ContainerController);

String ContainerController::GetCategory(int slotOrdinal) {
  switch (static_cast<SlotType>(slotOrdinal)) {
    case SlotType::Food: return "Food";
    case SlotType::Clothing: return "Clothing";
    case SlotType::Car: return "Car";
    case SlotType::Furniture: return "Furniture";
    case SlotType::Presentable: return "Presentables";
    case SlotType::TradingPage: return "TradingPage";
    case SlotType::TradingItem: return "TradingItem";
  }
  // Ordinals outside 1001 to 1007 end here, so 1050 gives "Any".
  return "Any";
}

void ContainerController::Initialize(const Item& containerItem, int kinds, const List<Item>& attachments,
                                     const Weak<InteractiveObject>& opener) {
  SetId(containerItem->oid);
  container = containerItem;
  capacity = kinds;
  parentObject = opener;
  containerServices = New<ContainerServices>();
  containerServices->Initialize(container, attachments);
  containerServices->SubscribeToAdds({this, &ContainerController::OnItemAdded});
  containerServices->SubscribeToRemoves({this, &ContainerController::OnItemRemoved});
  for (const PlxOID slotId : container->item->slotIds) {
    const auto slot = GetSessionContext()->GetService<CMSServices>()->GetSlot(slotId);
    // Unknown slots and those above 1099 add no category, though their ids still count in the
    // slotIds checks elsewhere.
    if (slot && slot->ordinal <= kLastContainerSlot) containerCategories.Add(GetCategory(slot->ordinal));
  }
  // Items already inside take the same path as later ones, so they get the same slot check and
  // subscription.
  for (const Item& item : attachments) OnItemAdded(item, {});
}

void ContainerController::OnDestroy() {
  DropTarget::OnDestroy();
  if (parentObject) parentObject->OnExit();
  // Null if the window is destroyed before Initialize has run; there is then nothing to
  // unsubscribe.
  if (!containerServices) return;
  containerServices->UnSubscribeToAdds({this, &ContainerController::OnItemAdded});
  containerServices->UnSubscribeToRemoves({this, &ContainerController::OnItemRemoved});
}

void ContainerController::OnItemAdded(Item item, AddContext) {
  // An item attached to some other slot gets no tile.
  if (container->item->slotIds.Contains(item->slotId)) InstantiateItem(item);
}

void ContainerController::InstantiateItem(const Item& item) {
  // Tiles are keyed by itemID, so two records of the same kind share one tile.
  if (!HaveObject(item->itemID)) {
    const auto tile = Instantiate(Resources::Load<Template>("UI/Controls/Item"));
    tile->SetParent(Object(), Keep::Local);
    AddObject(item->itemID, tile);
  }
  GetObject(item->itemID)->GetComponent<ItemController>()->AddPlayerItem(item, true);
  // Removing before adding keeps one subscription even if the same item is added twice.
  item->OnQuantityInTransitChange.RemoveAll(this);
  item->OnQuantityInTransitChange.Add(this, &ContainerController::OnQuantityInTransitChange);
}

void ContainerController::OnItemRemoved(Item item) {
  item->OnQuantityInTransitChange.RemoveAll(this);
  const auto tile = GetObject(item->itemID);
  if (!tile) return;
  tile->GetComponent<ItemController>()->RemovePlayerItem(item);
  // Leaves out the removed record by its oid, so the result is right whether or not the collection
  // still holds it. The tile goes only with the last record of its kind.
  const auto isAlike = [&](const Item& other) { return other->oid != item->oid && other->itemID == item->itemID; };
  if (!containerServices->GetManagedCollection().Any(isAlike)) RemoveObject(item->itemID);
}

void ContainerController::OnQuantityInTransitChange(Item item) {
  // Only a count of exactly 1 starts a removal. The subscription is then dropped, so further
  // changes cannot send a second request.
  if (item->QuantityInTransit() != 1) return;
  item->OnQuantityInTransitChange.RemoveAll(this);
  TriggerRemoveItem(item);
}

bool ContainerController::ContainerValidItem(const Item& playerItem) {
  return GetSession()->IAmHome() && DropTarget::ContainerValidItem(playerItem);
}

bool ContainerController::IsDropObjectPositionValid(const Item&) {
  if (!container->item->slotIds.IsEmpty()) return true;
  SystemMessageManager::Tell("Error", "This object does not have slots!");
  return false;
}

// A kind that is already inside needs no new room. With a capacity of 6 and six kinds held, a
// seventh is refused but more of those six are accepted.
bool ContainerController::HasRoomFor(const Item& item) const {
  return containerServices->GetUniqueCount() < capacity ||
         containerServices->GetManagedCollection().Any([&](const Item& held) { return held->itemID == item->itemID; });
}

Promise<bool> ContainerController::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  const Item item = playerItems.First();
  // Only the first item of the list is considered, and the answer reflects these local checks, not
  // the outcome of the request.
  const bool accepted = ContainerValidItem(item) && HasRoomFor(item);
  if (accepted) TriggerAddItem(item);
  return Promise<bool>::Resolved(accepted);
}

void ContainerController::TriggerRemoveItem(const Item& item) {
  if (HaveObject(item->itemID)) Request(item, PlxPlaceItemAction::DETACH);
}

Promise<> ContainerController::Request(Item item, PlxPlaceItemAction action) {
  const auto request = containerServices->AttachItem(item, action);
  // A failed request and an answer of false are treated alike. The transaction is cancelled before
  // listening resumes, so a count change made by the cancel is not taken for a new drag.
  if (co_await request.Succeeds() && request.Value()) co_return;
  item->CancelTransaction();
  // It is still inside, so the player may drag it out again.
  if (action == PlxPlaceItemAction::DETACH && Object())
    item->OnQuantityInTransitChange.Add(this, &ContainerController::OnQuantityInTransitChange);
}

}  // namespace pelluna
