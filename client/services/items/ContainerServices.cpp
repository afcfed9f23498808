/*
 * Moves items between one container and the dock, and holds the container's side of that move. The
 * container's own oid is the collection id and also the parent named in each request. Initialize
 * has to run first, because AttachItem reads the container's template through parentPlayerItem.
 */
#include "client/services/items/ContainerServices.h"

#include "client/services/items/DockServices.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

void ContainerServices::Initialize(Ref<PlxPlayerItem> parentContainer, Records attachments) {
  parentPlayerItem = parentContainer;
  SetCollectionId(parentContainer->oid, attachments);
}

// Held items with the itemIDs 4, 4 and 9 count as 2.
int ContainerServices::GetUniqueCount() const {
  return managedCollection.Select([](const auto& held) { return held->itemID; }).Distinct().Count();
}

Promise<bool> ContainerServices::AttachItem(Ref<PlxPlayerItem> playerItem, PlxPlaceItemAction action,
                                            std::optional<int> newOrdinal) {
  const auto request = New<PlxAttachAndPlaceItemSvc::PlxRequest>();
  request->parentID = collectionId;
  request->inventoryID = playerItem->oid;
  // The container's first slot is used only when the caller names no ordinal; without a template
  // the slot stays unset.
  if (!newOrdinal && parentPlayerItem->item) request->slotID = parentPlayerItem->item->slotIds.FirstOrDefault();
  request->inventoryPosition = playerItem->inventoryPosition;
  request->playerMazeID = collectionId;
  // Ordinals start at 0, so with three items held the next one goes to 3.
  request->ordinal = newOrdinal.value_or(GetDataObjectCount());
  request->action = static_cast<int>(action);
  // A success moves the item whether or not the answer echoes it.
  const bool echoed = (co_await Call<PlxAttachAndPlaceItemSvc>(request))->playerItem != nullptr;

  if (action == PlxPlaceItemAction::ATTACH_ONLY) {
    Dock()->RemoveDataObject(playerItem->oid);
    playerItem->ChangeParent(request->parentID);
    if (request->slotID) playerItem->ChangeSlot(request->slotID);
    if (newOrdinal) playerItem->ChangeOrdinal(*newOrdinal);
    AddDataObject(playerItem);
  } else {
    Dock()->AddDataObject(playerItem, false);
    playerItem->ChangeSlot({});
    playerItem->ResetParent();
    RemoveDataObject(playerItem);
  }
  co_return echoed;
}

}  // namespace pelluna
