/*
 * Applies the server's pushes about placed items to the collection of one property and to the
 * attachments of the items on it. ListenToPushes ties five kinds of push to handlers, which drop
 * those that do not concern them, read the new values out of the push and then change the held
 * data. Removal by either push ends in RemoveFrom, while changes and moves go through UpdateData
 * and ChangeParentDataObject, which the service's own calls use too. An item given to a pet leaves
 * the collection through GiveToPet.
 */
#include "client/services/collection/PushState.h"
#include "client/services/homes/HomeServices.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {
namespace {

using Item = HomeServices::Item;

constexpr float kDestroyDelay = 0.5f;

bool IsPet(PlxOID id) { return IsOfType(id, PlxZqObjectTypes::PLAYER_AVATAR); }

bool IsItem(PlxOID id) { return IsOfType(id, PlxZqObjectTypes::INVENTORY); }

/// Gives the item the push's position and ordinal. False when the push lacks them.
template <class Push>
bool TakePlacement(PlxPlayerItem& item, const Push& push) {
  const auto ordinal = PushedInt(push.state, "Ordinal");
  const String* rotation = push.state.Find("Rotation");
  // The position comes in `pos` but the rotation in the state. All parts are checked before the
  // first write, so a false result leaves the item as it was.
  if (!ordinal || !rotation || !push.pos) return false;
  item.inventoryPosition = New<PlxInventoryPosition>(push.pos->x, push.pos->y, push.pos->z, *rotation);
  item.ordinal = *ordinal;
  return true;
}

/// None when the push is incomplete.
template <class Push>
Item PushedItem(const Push& push) {
  const auto item = New<PlxPlayerItem>();
  const auto state = PushedInt(push.state, "State");
  // The state counts as missing only when there is no value, so a state of 0 passes. Template,
  // quantity and parent stay unset here, and the handlers fill in what they need.
  if (!state || !TakePlacement(*item, push)) return nullptr;
  item->oid = push.instanceID;
  item->itemID = push.templateID;
  item->itemState = *state;
  return item;
}

}  // namespace

// The signed-in player's own changes have been applied by their calls, so most handlers skip those.
void HomeServices::ListenToPushes() {
  Listen<PlxAddObjectNotify>(&HomeServices::AddObjectNotify);
  Listen<PlxRemoveObjectNotify>(&HomeServices::RemoveObjectNotify);
  Listen<PlxChangeObjectNotify>(&HomeServices::ChangeObjectNotify);
  Listen<PlxDestroyObjectNotify>(&HomeServices::DestroyObjectNotify);
  Listen<PlxChangeObjectParentNotify>(&HomeServices::ChangeObjectParentNotify);
}

Promise<> HomeServices::AddObjectNotify(Ref<PlxAddObjectNotify::PlxRequest> push) {
  const PlxOID parentId = push->parentInstanceID;
  // IsHere accepts the property itself and items that stand directly on it. A push for something
  // put on an attachment is therefore passed over.
  if (!IsHere(parentId) || IsSignedInPlayer(push->pid) || !IsItem(push->instanceID)) co_return;
  const Item item = PushedItem(*push);
  if (!item) co_return;
  (IsItem(parentId) ? item->parentPioId : item->playerMazeId) = parentId;

  // Templates come first because FilterRooms leaves out an item without one.
  co_await Templates()->Resolve(Records{item});
  if (!IsItem(parentId)) {
    AddDataObject(item);
  } else if (const Item parent = GetDataObject(parentId)) {
    // The parent is looked up after the wait, so if it has left in the meantime the new item is
    // dropped.
    AttachDataObject(parent, item);
    OnAttachmentAdded.Raise(parentId, item);
  }
}

void HomeServices::ChangeObjectNotify(Ref<PlxChangeObjectNotify::PlxRequest> push) {
  if (!IsHere(push->parentInstanceID)) return;
  // The player's own changes are let through only when the state has a "System" entry, whatever
  // its value.
  if (IsSignedInPlayer(push->pid) && !push->state.Contains("System")) return;
  Item held = GetDataObject(push->instanceID);
  if (!held) held = AttachmentOf(GetDataObject(push->parentInstanceID), push->instanceID);
  const Item changed = PushedItem(*push);
  if (!held || !changed) return;

  // The push carries neither quantity nor template nor the parent item's field, so these are taken
  // over from the held item before the new record takes its place.
  changed->playerMazeId = collectionId;
  changed->quantity = held->quantity;
  changed->item = held->item;
  changed->parentPioId = held->parentPioId;
  UpdateData(push->parentInstanceID, held, changed);
}

void HomeServices::RemoveObjectNotify(Ref<PlxRemoveObjectNotify::PlxRequest> push) {
  if (!IsSignedInPlayer(push->pid) && IsItem(push->instanceID))
    RemoveFrom(push->parentInstanceID == collectionId, push->parentInstanceID, push->instanceID);
}

Promise<> HomeServices::DestroyObjectNotify(Ref<PlxDestroyObjectNotify::PlxRequest> push) {
  if (!IsHere(push->parentInstanceID)) co_return;
  // Whether the item stands on the property is settled as the push comes; it goes a moment later.
  const bool onProperty = push->parentInstanceID == collectionId;
  // This handler does not ask who destroyed the item, so the player's own destroyed items go this
  // way too. A holding item is looked up only after the delay; if it is gone by then, nothing is
  // detached and no event is raised.
  co_await Delay(kDestroyDelay);
  RemoveFrom(onProperty, push->parentInstanceID, push->instanceID);
}

void HomeServices::RemoveFrom(bool onProperty, PlxOID parentId, PlxOID id) {
  if (onProperty) {
    RemoveDataObject(id);
  } else if (const Item detached = DetachDataObject(GetDataObject(parentId), id)) {
    OnAttachmentRemoved.Raise(parentId, detached);
  }
}

void HomeServices::ChangeObjectParentNotify(Ref<PlxChangeObjectParentNotify::PlxRequest> push) {
  if (IsSignedInPlayer(push->pid) || !push->oldParentID || !push->newParentID) return;
  // Only an item standing on the property can go to a pet here. One that moves from another item
  // to a pet is dropped by the next check.
  if (push->oldParentID == collectionId && IsPet(push->newParentID))
    return GiveToPet(push->instanceID, push->newParentID, push->pid);
  // An item that leaves a pet is moved by the pet's clothes.
  if (IsPet(push->oldParentID) || IsPet(push->newParentID) || !IsItem(push->instanceID)) return;

  const Item oldParent = GetDataObject(push->oldParentID);
  const Item newParent = GetDataObject(push->newParentID);
  // The property's own id finds no item, so a missing old parent means that the item should be
  // standing in the collection.
  const Item held = oldParent ? AttachmentOf(oldParent, push->instanceID) : GetDataObject(push->instanceID);
  if (!held) return;

  const Item moved = New<PlxPlayerItem>(held);
  const auto state = PushedInt(push->state, "State");
  // A push without "State" is fine and keeps the held state, but one whose "State" cannot be read
  // is dropped before anything has moved.
  if (!TakePlacement(*moved, *push) || (!state && push->state.Contains("State"))) return;
  if (IsItem(push->newParentID)) {
    moved->ChangeParent(push->newParentID);
  } else if (IsOfType(push->newParentID, PlxZqObjectTypes::PLAYER_MAZE)) {
    moved->ChangePlayerMaze(push->newParentID, moved->ordinal);
  }
  ChangeParentDataObject(oldParent, newParent, held, moved, nullptr);

  // The state follows the move because UpdateData looks for the item where it now is: in the
  // collection, or else as an attachment.
  if (state && *state != held->itemState) {
    moved->itemState = *state;
    UpdateData(push->newParentID, held, moved);
  }
}

void HomeServices::GiveToPet(PlxOID id, PlxOID petId, PlxOID ownerId) {
  const auto home = GetSession()->CurrentHome();
  const auto property = home ? home->CurrrentPlayerMaze() : nullptr;
  const auto pet = property ? property->GetPlayerAvatar(petId) : nullptr;
  const Item item = GetDataObject(id);
  // Nothing changes unless the pet belongs to the current home's property and has its clothes
  // container.
  if (!item || !pet || !pet->GetClothesContainer()) return;

  item->playerAvatarId = petId;
  item->playerMazeId = {};
  item->playerId = ownerId;
  pet->GetClothesContainer()->TransferDataObject(this, item);
}

}  // namespace pelluna
