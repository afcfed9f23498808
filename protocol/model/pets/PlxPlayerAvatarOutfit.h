#pragma once

#include "protocol/model/collections/ICollectionManager.h"
#include "protocol/model/items/PlxPlayerInventoryObject.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

/// One saved outfit of a pet, with the clothing that belongs to it.
class PlxPlayerAvatarOutfit : public PlxPlayerInventoryObject {
 public:
  PlxOID playerId;
  PlxOID playerAvatarId;
  int16_t outfitNo = 0;

  using Items = ICollectionManager<PlxPlayerItem>;

  PlxPlayerAvatarOutfit() = default;
  /// An outfit whose items are already known.
  PlxPlayerAvatarOutfit(PlxOID id, PlxOID ownerId, List<Ref<PlxPlayerItem>> items);

  /// Loads the items on first use.
  Promise<List<Ref<PlxPlayerItem>>> GetOutfitItems();

  // These throw until the items have been given or asked for.
  List<Ref<PlxPlayerItem>> GetOutfitItemsImmediate() const { return outfitItems->GetManagedCollection(); }
  Promise<bool> DressOutfit(Ref<PlxPlayerItem> playerItem, PlxOID slotId);
  Promise<bool> ReplaceOutfitItems(List<Ref<PlxPlayerItem>> oldList, List<Ref<PlxPlayerItem>> newList);
  Promise<bool> RemoveOutfitItem(Ref<PlxPlayerItem> playerItem);
  void SubscribeToAdds(const Items::AddListener& listener) { outfitItems->SubscribeToAdds(listener); }
  void UnSubscribeToAdds(const Items::AddListener& listener) { outfitItems->UnSubscribeToAdds(listener); }
  void SubscribeToRemoves(const Items::RemoveListener& listener) { outfitItems->SubscribeToRemoves(listener); }
  void UnSubscribeToRemoves(const Items::RemoveListener& listener) { outfitItems->UnSubscribeToRemoves(listener); }

  void Cleanup();

  void Fields(Wire& wire) override;

 private:
  Ref<Items> outfitItems;
};

}  // namespace pelluna
