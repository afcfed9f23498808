/*
 * Forwards an outfit's clothing operations to an item collection that has two sources: the
 * constructor fills one with known items, while an outfit read from the wire has only ids and a
 * number until GetOutfitItems creates and loads one. The dressing, removing and listener calls use
 * that collection unchecked, so one of the two must come first; Cleanup accepts its absence.
 */
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/collections/RecordServices.h"

namespace pelluna {

void PlxPlayerAvatarOutfit::Fields(Wire& wire) {
  PlxPlayerInventoryObject::Fields(wire);
  wire(playerId, playerAvatarId, outfitNo);
}

PlxPlayerAvatarOutfit::PlxPlayerAvatarOutfit(PlxOID id, PlxOID ownerId, List<Ref<PlxPlayerItem>> items)
    : outfitItems(RecordServices::Get().NewOutfitItems()) {
  oid = id;
  outfitItems->SetCollectionId(id, ownerId, items);
}

Promise<List<Ref<PlxPlayerItem>>> PlxPlayerAvatarOutfit::GetOutfitItems() {
  // The ids and outfitNo are read only when the collection is made, so set them before the first
  // call; later calls reuse it.
  if (!outfitItems) {
    outfitItems = RecordServices::Get().NewOutfitItems();
    outfitItems->SetCollectionId(oid, playerId, outfitNo);
  }
  return outfitItems->WhenLoaded();
}

Promise<bool> PlxPlayerAvatarOutfit::DressOutfit(Ref<PlxPlayerItem> playerItem, PlxOID slotId) {
  return outfitItems->TryAddDataObject(playerItem, slotId.ToLong());
}

Promise<bool> PlxPlayerAvatarOutfit::ReplaceOutfitItems(List<Ref<PlxPlayerItem>> oldList,
                                                        List<Ref<PlxPlayerItem>> newList) {
  return outfitItems->TryReplaceDataObjects(oldList, newList);
}

Promise<bool> PlxPlayerAvatarOutfit::RemoveOutfitItem(Ref<PlxPlayerItem> playerItem) {
  return outfitItems->TryRemoveDataObject(playerItem);
}

List<Ref<PlxPlayerItem>> PlxPlayerAvatarOutfit::GetOutfitItemsImmediate() const {
  return outfitItems->GetManagedCollection();
}

void PlxPlayerAvatarOutfit::SubscribeToAdds(const AddListener& listener) { outfitItems->SubscribeToAdds(listener); }

void PlxPlayerAvatarOutfit::UnSubscribeToAdds(const AddListener& listener) { outfitItems->UnSubscribeToAdds(listener); }

void PlxPlayerAvatarOutfit::SubscribeToRemoves(const RemoveListener& listener) {
  outfitItems->SubscribeToRemoves(listener);
}

void PlxPlayerAvatarOutfit::UnSubscribeToRemoves(const RemoveListener& listener) {
  outfitItems->UnSubscribeToRemoves(listener);
}

void PlxPlayerAvatarOutfit::Cleanup() {
  // The collection is kept, so GetOutfitItems after a cleanup reuses it instead of making another.
  if (outfitItems) outfitItems->Cleanup();
}

}  // namespace pelluna
