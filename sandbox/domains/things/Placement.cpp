// Where owned items are: in a property, on another item or on a pet.

#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/model/items/PlxPlaceItemAction.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {
namespace {

/// What holds the item; none for the dock.
PlxOID HolderOf(const PlxPlayerItem& item) {
  // The nearest holder wins: a parent item comes before a pet, and a pet before a property.
  return item.parentPioId ? item.parentPioId : item.playerAvatarId ? item.playerAvatarId : item.playerMazeId;
}

/// Makes the change and tells whoever is in the player's home what became of the item.
void Relocate(Call& call, PlxPlayerItem& item, const std::function<void()>& change) {
  // Refused before the change runs, so an item that belongs to an outfit stays as it is.
  Require(!item.playerAvatarOutfitId, PlxUserAC::OUTFIT_ITEM_WORE_BY_AVATAR);
  // Has to be read before the change, which overwrites the holder.
  const PlxOID from = HolderOf(item);
  change();
  const PlxOID to = HolderOf(item);
  // An item that was in the dock and stays there is seen by no one, so nothing is pushed.
  if (!from && !to) return;
  // Later lines replace this default: from the dock is an addition, to the dock a removal, and the
  // same holder a plain change. From a home onto a table in it stays a move. The last test cannot
  // mean two empty ids, since those have returned above.
  Ref<PlxNotifyMsg> push = MovedPush(item, from, to);
  if (!from) push = AddedPush(item, to);
  if (!to) push = RemovedPush(item, from);
  if (from == to) push = ChangedPush(item, to);
  PushToVisitors(call.sandbox, call.player, push);
}

// Climbs from the new parent to the top and refuses when it meets the item. With a lamp on a
// table, putting the table on the lamp visits the lamp, then the table, and is refused; such a
// ring would make WithAttachments recurse without end. Each step also requires that the player
// owns the holder.
void Attach(const Inventory& inventory, PlxPlayerItem& item, PlxOID parent) {
  for (PlxOID holder = parent; holder; holder = inventory.Item(holder)->parentPioId) {
    Require(holder != item.oid, PlxUserAC::INVALID_PARENT);
  }
  // An empty parent skips the loop above and is refused here.
  item.ChangeParent(Require(parent, PlxUserAC::INVALID_PARENT));
}

// Slot, ordinal and position only mean something on a holder, so they are cleared with it. The
// item's state is kept.
void ReturnToDock(PlxPlayerItem& item) {
  item.ResetParent();
  item.ordinal = 0;
  item.slotId = {};
  item.inventoryPosition = nullptr;
}

// Reads the home and inventory of the player named in the request, who need not be the caller.
// What is attached to a placed item comes inside it.
const Handler<PlxGetMazeItemsSvc> kGetPlaced([](Call& call, auto& request, auto& answer) {
  const PlxOID property = call.sandbox.Saved().Of<Home>(request.playerID).Property(request.playerMazeID)->oid;
  const Inventory& inventory = call.sandbox.Saved().Of<Inventory>(request.playerID);
  answer.mazeItems = inventory.items.Where([&](const auto& item) { return item->playerMazeId == property; })
                         .Select([&](const Ref<PlxPlayerItem>& item) { return inventory.WithAttachments(item); });
});

// Takes an item from any holder, not just the dock. Placing it again in the same property only
// changes its position, and Relocate then pushes a change.
const Handler<PlxPlaceMazeItemSvc> kPlace([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(request.inventoryID);
  Relocate(call, *item, [&] {
    item->ChangePlayerMaze(call.My<Home>().Property(request.playerMazeID)->oid, request.ordinal);
    item->inventoryPosition = request.inventoryPosition;
  });
  answer.isUpdated = true;
});

const Handler<PlxRemoveMazeItemSvc> kRemove([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(request.inventoryID);
  // An item that is in no property is not refused: the answer says false and nothing is touched.
  answer.isUpdated = item->playerMazeId != nullptr;
  if (answer.isUpdated) Relocate(call, *item, [&] { ReturnToDock(*item); });
});

const Handler<PlxAttachAndPlaceItemSvc> kAttach([](Call& call, auto& request, auto& answer) {
  const Inventory& inventory = call.My<Inventory>();
  const Ref<PlxPlayerItem> item = inventory.Item(request.inventoryID);
  Relocate(call, *item, [&] {
    // Any action other than ATTACH_ONLY detaches the item.
    if (request.action != static_cast<int>(PlxPlaceItemAction::ATTACH_ONLY)) {
      // The client has to name the present parent. The first half of the test matters for a loose
      // item, whose empty parent would equal an empty id in the request.
      Require(item->parentPioId && item->parentPioId == request.parentID, PlxUserAC::NOT_ATTACHED);
      // Leaves only the lambda, so Relocate still pushes and the answer is still filled.
      return ReturnToDock(*item);
    }
    Attach(inventory, *item, request.parentID);
    item->slotId = request.slotID;
    item->ordinal = request.ordinal;
    item->inventoryPosition = request.inventoryPosition;
  });
  answer.playerItem = inventory.WithAttachments(item);
});

const Handler<PlxChangePlayerItemParentSvc> kChangeParent([](Call& call, auto& request, auto& answer) {
  const Inventory& inventory = call.My<Inventory>();
  // The client's item is only a wish list: fields are read from it, while the change is made to
  // the player's own record found by its id.
  const PlxPlayerItem& wanted = *Require(request.playerItem, PlxAC::INPUT);
  const Ref<PlxPlayerItem> item = inventory.Item(wanted.oid);
  Relocate(call, *item, [&] {
    // The first id that is set decides, in the order parent, pet, property.
    if (wanted.parentPioId) {
      Attach(inventory, *item, wanted.parentPioId);
    } else if (wanted.playerAvatarId) {
      item->ChangeAvatar(call.My<Pets>().Pet(wanted.playerAvatarId)->oid);
    } else {
      item->ChangePlayerMaze(call.My<Home>().Property(wanted.playerMazeId)->oid, wanted.ordinal);
    }
    // Set after the branches, as these three values apply whatever the new holder is.
    item->ordinal = wanted.ordinal;
    item->inventoryPosition = wanted.inventoryPosition;
    item->itemState = wanted.itemState;
  });
  answer.playerItem = inventory.WithAttachments(item);
});

const Handler<PlxChangePlayerItemStateSvc> kChangeState([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(request.inventoryID);
  // The holder stays the same, so onlookers get a change push, and for an item in the dock there
  // is none.
  Relocate(call, *item, [&] { item->itemState = request.itemState; });
  answer.playerItem = call.My<Inventory>().WithAttachments(item);
});

}  // namespace

}  // namespace pelluna::sandbox
