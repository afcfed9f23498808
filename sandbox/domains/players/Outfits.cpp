// Saved outfits. Whoever can see a pet is told what it puts on and takes off.

#include "protocol/messages/commands/pets/PlxAddOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxAddOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxRemoveOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxReplaceOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxUndressAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitsSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {
namespace {

// Moves one of the caller's items into a slot of the outfit. The slot has to be among those that
// the catalogue lists for the item's kind.
void PutOn(Call& call, PlxOID outfit, PlxOID itemId, PlxOID slot) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().LooseItem(itemId);
  const List<PlxOID> slots = call.GetCatalogue().Find(kItems, item->itemID)->slotIds;
  // With no slot given, the first one of the kind is taken: slots A and B give A. A kind without
  // slots leaves the slot empty, and the check below then refuses the call, as an empty list
  // contains nothing.
  if (!slot) slot = slots.FirstOrDefault();
  Require(slots.Contains(slot), PlxUserAC::SLOT_INVALID);
  item->ChangeOutfit(outfit);
  item->slotId = slot;
  // Comes after both changes, so that the push is made from the item as it is now worn.
  PushToOnlookers(call.sandbox, call.player, AddedPush(*item, outfit));
}

void TakeOff(Call& call, PlxOID outfit, PlxOID itemId) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(itemId);
  // An item of another outfit, or of none, is refused; without this, onlookers would hear of it
  // leaving an outfit that it was not in.
  Require(item->playerAvatarOutfitId == outfit, PlxUserAC::INVENTORY_INVALID);
  item->ResetParent();
  item->slotId = {};
  PushToOnlookers(call.sandbox, call.player, RemovedPush(*item, outfit));
}

const Handler<PlxGetOutfitsSvc> kGetOutfits([](Call& call, auto& request, auto& answer) {
  answer.playerAvatarOutfits = call.sandbox.Saved().Of<Pets>(request.playerID).outfits.Where([&](const auto& outfit) {
    // A pet that the player does not have gives an empty list here, not a refusal.
    return outfit->playerAvatarId == request.playerAvatarID;
  });
});

const Handler<PlxGetOutfitItemsSvc> kGetOutfitItems([](Call& call, auto& request, auto& answer) {
  answer.outfitItems = call.sandbox.Saved().Of<Inventory>(request.playerID).items.Where([&](const auto& item) {
    // The first test matters when the request names no outfit: an empty id equals that of every
    // item outside an outfit, and all of those would be answered.
    return item->playerAvatarOutfitId && item->playerAvatarOutfitId == request.playerAvatarOutfitID;
  });
});

const Handler<PlxGetAvatarItemsSvc> kGetWornItems([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerAvatar> pet = call.sandbox.Saved().Of<Pets>(request.playerID).Pet(request.playerAvatarID);
  answer.avatarItems = call.sandbox.Saved().Of<Inventory>(request.playerID).WornBy({pet});
});

const Handler<PlxAddOutfitSvc> kAddOutfit([](Call& call, auto& request, auto& answer) {
  Pets& pets = call.My<Pets>();
  const Ref<PlxPlayerAvatar> pet = pets.Pet(request.playerAvatarId);
  // One outfit is all a pet gets, in line with the species' maxOutfits of 1. GiveOutfit numbers
  // each one 1, so a second would repeat the number.
  Require(!pet->playerAvatarOutfitId, PlxUserAC::ALREADY_MAX_OUTFITS);
  const Ref<PlxPlayerAvatarOutfit> outfit = GiveOutfit(call.sandbox, *pet);
  answer.playerAvatarOutfitId = outfit->oid;
  answer.outfitNo = outfit->outfitNo;
});

const Handler<PlxSetCurrentOutfitSvc> kSetCurrent([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerAvatar> pet = call.My<Pets>().Pet(request.playerAvatarId);
  // An outfit of another of the player's pets changes nothing and answers false, while an id that
  // is none of the player's outfits is refused by the lookup itself.
  answer.isUpdated = call.My<Pets>().Outfit(request.playerAvatarOutfitId)->playerAvatarId == pet->oid;
  if (answer.isUpdated) pet->playerAvatarOutfitId = request.playerAvatarOutfitId;
});

const Handler<PlxAddOutfitItemsSvc> kAddItems([](Call& call, auto& request, auto& answer) {
  const PlxOID outfit = call.My<Pets>().Outfit(request.playerAvatarOutfitId)->oid;
  // The two lists are read by the same index, so they must be equally long before the loop starts.
  Require(request.slotIds.Count() == request.inventoryIds.Count(), PlxAC::INPUT);
  for (int i = 0; i < request.inventoryIds.Count(); ++i)
    PutOn(call, outfit, request.inventoryIds[i], request.slotIds[i]);
  answer.isUpdated = true;
});

const Handler<PlxRemoveOutfitItemsSvc> kRemoveItems([](Call& call, auto& request, auto& answer) {
  const PlxOID outfit = call.My<Pets>().Outfit(request.playerAvatarOutfitId)->oid;
  for (const PlxOID item : request.inventoryIds) TakeOff(call, outfit, item);
  answer.isUpdated = true;
});

const Handler<PlxReplaceOutfitItemsSvc> kReplaceItems([](Call& call, auto& request, auto& answer) {
  const PlxOID outfit = call.My<Pets>().Outfit(request.playerAvatarOutfitId)->oid;
  // The old items come off first. An item in both lists thus ends up worn, in its first slot; the
  // other way round it would end up taken off.
  for (const PlxOID item : request.oldInventoryIds) TakeOff(call, outfit, item);
  for (const PlxOID item : request.newInventoryIds) PutOn(call, outfit, item, {});
  answer.isUpdated = true;
});

// For items that hang on the pet itself and not on an outfit, so the pet is what the item must
// belong to and what the push names as left behind.
const Handler<PlxUndressAvatarSvc> kUndress([](Call& call, auto& request, auto& answer) {
  const PlxOID pet = call.My<Pets>().Pet(request.playerAvatarID)->oid;
  for (const PlxOID id : request.inventoryIDs) {
    const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(id);
    Require(item->playerAvatarId == pet, PlxUserAC::INVENTORY_INVALID);
    item->ResetParent();
    PushToOnlookers(call.sandbox, call.player, RemovedPush(*item, pet));
  }
  answer.isUpdated = true;
});

}  // namespace

}  // namespace pelluna::sandbox
