/*
 * Holds the items of one property and carries out the player's changes to them. A change is sent
 * to the server first, and held data is touched only once the answer has come; a refusal shows as
 * false, as a thrown Rejected or, in ChangeRoom, as an unchanged collection. Items move between
 * the collection, the `attachedItems` of other items, the dock and other collections.
 * TryUpdateDataObject picks the request that fits a changed copy, and ChangeParentDataObject and
 * UpdateData then bring the held data in line. Initialize has to run first, since the requests use
 * the ids it sets.
 */
#include "client/services/homes/HomeServices.h"

#include "client/services/items/DockServices.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectsLockInfoSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/items/PlxPlaceItemAction.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {
namespace {

using Item = HomeServices::Item;
using Items = HomeServices::Records;

/// An item with "Rooms" and another category is both a room and not one; an item without categories is neither.
Items FilterRooms(const Items& items, bool rooms) {
  const auto matches = [&](const auto& category) { return (category->name == "Rooms") == rooms; };
  // An item whose template has not been resolved is left out of both lists.
  return items.Where([&](const Item& held) { return held->item && held->item->itemCategories.Any(matches); });
}

// Searches depth first, comparing an attachment before going into its own attachments. The holders
// themselves are not compared, which is why FindItem tries the collection first.
Item FindAttached(const Items& holders, PlxOID id) {
  for (const Item& holder : holders) {
    for (const Item& attached : holder->attachedItems) {
      if (attached->oid == id) return attached;
      if (const Item deeper = FindAttached({attached}, id)) return deeper;
    }
  }
  return nullptr;
}

// The parent item wins over the property: with parentPioId 7 and playerMazeId 3 the result is 7,
// and with no parentPioId it is 3.
PlxOID ParentIdOf(const Item& item) { return item->parentPioId ? item->parentPioId : item->playerMazeId; }

/// An answer without the item is a refusal.
Item Answered(const Item& item) {
  // Callers check the answer before they touch held data, so a refusal leaves everything in place
  // and rejects their promise.
  if (!item) throw Rejected("The server did not change the item");
  return item;
}

Ref<PlxPlaceMazeItemSvc::PlxRequest> PlaceRequest(PlxOID itemId, PlxOID propertyId, int ordinal,
                                                  Ref<PlxInventoryPosition> position) {
  const auto request = New<PlxPlaceMazeItemSvc::PlxRequest>();
  request->inventoryID = itemId;
  request->playerMazeID = propertyId;
  request->ordinal = ordinal;
  request->inventoryPosition = position;
  return request;
}

// Ordinal and position are left unset. AttachItem adds them, while a detach request goes out
// without them.
Ref<PlxAttachAndPlaceItemSvc::PlxRequest> AttachRequest(PlxPlaceItemAction action, PlxOID itemId, PlxOID parentId,
                                                        PlxOID propertyId) {
  const auto request = New<PlxAttachAndPlaceItemSvc::PlxRequest>();
  request->action = static_cast<int>(action);
  request->inventoryID = itemId;
  request->parentID = parentId;
  request->playerMazeID = propertyId;
  return request;
}

}  // namespace

void HomeServices::Initialize(PlxOID ownerId, PlxOID playerMazeId) {
  playerId = ownerId;
  collectionId = playerMazeId;
  // The ids must be set by now, because the handlers compare pushed parent ids with collectionId.
  ListenToPushes();
}

Promise<Items> HomeServices::GetMazeItems() {
  // An empty collection counts as not loaded, so a property without items is asked for again on
  // each call.
  if (!managedCollection.IsEmpty()) co_return GetManagedCollection();
  const Items items = (co_await Call<PlxGetMazeItemsSvc>(collectionId, playerId))->mazeItems;
  if (!items.IsEmpty()) SetCollection(co_await Templates()->Resolve(items));
  co_return items;
}

Promise<Items> HomeServices::GetItems() { co_return FilterRooms(co_await GetMazeItems(), false); }

Promise<Items> HomeServices::GetRooms() { co_return FilterRooms(co_await GetMazeItems(), true); }

Items HomeServices::GetItemsImmediate() const { return FilterRooms(managedCollection, false); }

Items HomeServices::GetAvatarParentItems(const List<Ref<PlxPlayerAvatar>>& pets) const {
  return GetItemsImmediate().Where(
      [&](const Item& item) { return pets.Any([&](const auto& pet) { return pet->parentID == item->oid; }); });
}

Items HomeServices::GetAvailableItems(const Items& parented) const {
  return managedCollection.Where([&](const Item& item) { return !parented.Contains(item); });
}

Item HomeServices::FindItem(PlxOID id) const {
  const Item held = GetDataObject(id);
  return held ? held : FindAttached(managedCollection, id);
}

// Looks at direct attachments only. A missing parent gives none, so callers can pass the result of
// a failed lookup straight in.
Item HomeServices::AttachmentOf(const Item& parent, PlxOID id) {
  return parent ? parent->attachedItems.Find(HasId(id)) : nullptr;
}

// The root must exist. An attachment whose id is already there is not added again, and the first
// record stays.
void HomeServices::AttachDataObject(const Item& root, const Item& attachment) {
  if (!AttachmentOf(root, attachment->oid)) root->attachedItems.Add(attachment);
}

// Yields what was taken off, or none when the root is missing or does not hold the id, so callers
// can tell whether anything changed.
Item HomeServices::DetachDataObject(const Item& root, PlxOID attachmentId) {
  const Item attachment = AttachmentOf(root, attachmentId);
  if (attachment) root->attachedItems.Remove(attachment);
  return attachment;
}

Promise<bool> HomeServices::PlaceItem(Item playerItem, int ordinal, Ref<PlxInventoryPosition> position) {
  const auto answer =
      co_await Call<PlxPlaceMazeItemSvc>(PlaceRequest(playerItem->oid, collectionId, ordinal, position));
  if (!answer->isUpdated) co_return false;

  playerItem->ChangePlayerMaze(collectionId, ordinal);
  playerItem->inventoryPosition = position;
  // This has to be read before the item is added, since afterwards the collection would always
  // hold it. An item that is only being placed anew on the property was not in the dock and skips
  // the removal there.
  const bool cameFromDock = !GetDataObject(playerItem->oid);
  AddDataObject(playerItem);
  if (cameFromDock) Dock()->RemoveDataObject(playerItem->oid);
  co_return true;
}

Promise<bool> HomeServices::RemoveItem(PlxOID playerItemId) {
  if (!(co_await Call<PlxRemoveMazeItemSvc>(playerItemId))->isUpdated) co_return false;
  // The result tells only whether the server agreed. An item the collection does not hold is not
  // put in the dock, yet the answer is still true.
  if (const Item removed = RemoveDataObject(playerItemId)) {
    removed->ChangePlayerMaze({}, 0);
    Dock()->AddDataObject(removed, false);
  }
  co_return true;
}

Promise<Item> HomeServices::AttachItem(PlxOID parentId, Item playerItem, int ordinal,
                                       Ref<PlxInventoryPosition> position) {
  const auto request = AttachRequest(PlxPlaceItemAction::ATTACH_ONLY, playerItem->oid, parentId, collectionId);
  request->ordinal = ordinal;
  request->inventoryPosition = position;
  const Item answered = Answered((co_await Call<PlxAttachAndPlaceItemSvc>(request))->playerItem);

  const Item parent = FindItem(parentId);
  const Item fromDock = Dock()->RemoveDataObject(answered->oid);
  // An item found in the dock is being attached for the first time; otherwise it must already be
  // on this parent and is only moving there. If it is in neither place, the server's record is
  // returned and no held item is altered.
  const Item item = fromDock ? fromDock : AttachmentOf(parent, request->inventoryID);
  if (!item) co_return answered;

  // The held object itself is changed, so the parent's list keeps the same reference, and the
  // event below already carries the new parent's id.
  item->ChangeParent(answered->parentPioId);
  item->Copy(answered);
  if (!fromDock) {
    OnAttachmentUpdated.Raise(item->parentPioId, item);
  } else if (parent) {
    AttachDataObject(parent, item);
  }
  co_return item;
}

Promise<Item> HomeServices::DettachItem(Item playerItem) {
  const auto request =
      AttachRequest(PlxPlaceItemAction::DETACH, playerItem->oid, playerItem->parentPioId, collectionId);
  const Item answered = Answered((co_await Call<PlxAttachAndPlaceItemSvc>(request))->playerItem);

  // The parent id comes from the request, as it was when sent, because a push may have moved the
  // item during the wait. If the item is no longer found there, the caller's object goes to the
  // dock instead.
  const Item detached = DetachDataObject(FindItem(request->parentID), answered->oid);
  const Item item = detached ? detached : playerItem;
  item->ResetParent();
  item->ChangeState(item->itemState, answered->itemState);
  Dock()->AddDataObject(item, false);
  co_return item;
}

Promise<Item> HomeServices::TryUpdateDataObject(Item item, Weak<SceneObject> transferred) {
  if (const Item held = GetDataObject(item->oid)) {
    // The item must be a copy of the held one, or no difference would show. With held ordinal 1
    // and state 0 against a copy with ordinal 2 and state 1, only the room request is sent.
    // Attachments are not in the collection, so they go straight to ChangeParent.
    if (held->ordinal != item->ordinal && held->playerMazeId && held->playerMazeId == item->playerMazeId)
      return ChangeRoom(item, held);
    if (held->itemState != item->itemState) return ChangeState(item);
  }
  return ChangeParent(item, transferred);
}

Promise<Item> HomeServices::ChangeRoom(Item item, Item held) {
  const auto request = PlaceRequest(item->oid, collectionId, item->ordinal, item->inventoryPosition);
  // A refusal is not thrown here: the caller gets its copy back while the collection keeps the old
  // item. On success the copy takes over the held template before it replaces the held record.
  if ((co_await Call<PlxPlaceMazeItemSvc>(request))->isUpdated) {
    item->item = held->item;
    UpdateDataObject(item);
  }
  co_return item;
}

Promise<Item> HomeServices::ChangeState(Item item) {
  const Item answered = Answered((co_await Call<PlxChangePlayerItemStateSvc>(item->oid, item->itemState))->playerItem);
  // The answered record replaces the held one, so its template is resolved first; without it
  // FilterRooms would lose the item.
  co_await Templates()->Resolve(Items{answered});
  UpdateDataObject(answered);
  co_return answered;
}

Promise<Item> HomeServices::ChangeParent(Item item, Weak<SceneObject> transferred) {
  // The old place is looked up before the request, since pushes can change the collection during
  // the wait. Only items on the property and their direct attachments are found.
  const Item oldParent =
      managedCollection.Find([&](const Item& held) { return AttachmentOf(held, item->oid) != nullptr; });
  const Item held = GetDataObject(item->oid);
  const Item oldItem = held ? held : AttachmentOf(oldParent, item->oid);

  const Item answered = Answered((co_await Call<PlxChangePlayerItemParentSvc>(item))->playerItem);
  co_await Templates()->Resolve(Items{answered});
  if (!oldItem) throw InvalidOperationError("Not passing through without an old item!!!!");

  // Compared now, because oldItem is the very object that the move below alters.
  const bool stateChanged = oldItem->itemState != answered->itemState;
  const Item newParent = answered->parentPioId ? GetDataObject(answered->parentPioId) : nullptr;
  // What remains for the log is an answer without a property that names no parent item, or names
  // one that is not held while the item came off another item.
  if (newParent || (answered->parentPioId && !oldParent) || answered->playerMazeId) {
    ChangeParentDataObject(oldParent, newParent, oldItem, answered, transferred);
  } else {
    Log::Error("Not processed !! ");
  }
  if (stateChanged) UpdateData(ParentIdOf(answered), oldItem, answered);
  co_return answered;
}

void HomeServices::ChangeParentDataObject(const Item& oldParent, const Item& newParent, const Item& item,
                                          const Item& placement, const Weak<SceneObject>& transferred) {
  if (oldParent) {
    DetachDataObject(oldParent, item->oid);
  } else {
    RemoveDataObject(item->oid, false);
  }
  // The snapshot must precede ChangeParent, so that listeners can compare the old place with the
  // new. The event comes last, when the item has left its old holder and joined the new one.
  const Item before = New<PlxPlayerItem>(item);
  item->ChangeParent(*placement);
  if (newParent) {
    AttachDataObject(newParent, item);
  } else {
    AddDataObject(item, false);
  }
  OnParentUpdated.Raise(oldParent, newParent, before, item, transferred);
}

void HomeServices::UpdateData(PlxOID parentId, const Item& oldData, const Item& newData) {
  // An item in the collection has its record replaced. An attachment is not in the collection, so
  // the new values are copied into the object its parent already holds, and the event tells
  // listeners.
  if (GetDataObject(newData->oid)) return UpdateDataObject(newData);
  oldData->Copy(newData);
  OnAttachmentUpdated.Raise(parentId, oldData);
}

Promise<Item> HomeServices::TryTransferDataObject(Ref<Collection> source, Item item, Weak<SceneObject> transferred) {
  // The separate promise lets MoveIn answer the caller midway and still carry on. A failure before
  // that point, such as a refusal, is handed on as a rejection.
  const Deferred<Item> caller;
  MoveIn(source, item, transferred, caller).Fail(this, [caller](const Reason& reason) { caller.Reject(reason); });
  return caller.GetPromise();
}

Promise<> HomeServices::MoveIn(Ref<Collection> source, Item item, Weak<SceneObject> transferred,
                               Deferred<Item> caller) {
  const Item answered = Answered((co_await Call<PlxChangePlayerItemParentSvc>(item))->playerItem);
  // Read before the transfer takes the item out of the source. If the source does not hold it, no
  // state change is reported.
  const Item oldItem = source->GetDataObject(answered->oid);
  const bool stateChanged = oldItem && oldItem->itemState != answered->itemState;
  const Item moved = TransferDataObject(source, answered);

  // The caller hears of it before the listeners do.
  caller.Resolve(moved);
  if (moved) OnParentChanged.Raise(moved, transferred);
  if (stateChanged) UpdateData(ParentIdOf(answered), oldItem, answered);
}

Promise<bool> HomeServices::GetObjectLockStatus(PlxOID objectId) {
  co_return (co_await Call<PlxGetObjectsLockInfoSvc>(objectId))->locked;
}

Promise<List<Ref<RuleData>>> HomeServices::GetInstanceData(PlxOID instanceId, PlxOID templateId, PlxOID locationId,
                                                           List<String> expressions, bool,
                                                           std::optional<int> sourceType) {
  return IRuleInstanceService::GetInstanceData(instanceId, templateId, locationId, expressions, true, sourceType);
}

Promise<AwardList> HomeServices::AddEvent(PlxOID playerItemId, PlxOID, String eventName, PlxOID parentItemId) {
  Item item = GetDataObject(playerItemId);
  // The parent id matters only for an item that does not stand on the property itself.
  if (!item) item = AttachmentOf(GetDataObject(parentItemId), playerItemId);
  if (!item) co_return AwardList::Create();
  // The template id is sent both as the object and as the target's template, while the instance id
  // is the target.
  const AwardList awards = co_await ReportEvent(
      {.name = eventName, .objectId = item->itemID, .targetId = playerItemId, .targetTemplateId = item->itemID});
  co_return co_await ProcessAwards(awards);
}

Promise<AwardList> HomeServices::CommitRegisteredObject(PlxOID playerItemId, PlxOID itemId, PlxOID commitObjectId) {
  const auto request = New<PlxAddQuestItemSvc::PlxRequest>();
  // The parameter names differ from the request's: playerItemId goes out as the player's quest and
  // itemId as the quest, and only commitObjectId names an item. One object is committed per call,
  // and the awards in the answer are processed before the caller gets them.
  request->playerQuestId = playerItemId;
  request->questId = itemId;
  request->itemInstanceID = commitObjectId;
  request->count = PlxEncryptedString::Create("1");
  request->returnRewards = true;
  co_return co_await ProcessAwards((co_await Call<PlxAddQuestItemSvc>(request))->questAwardElements);
}

}  // namespace pelluna
