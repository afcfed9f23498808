#pragma once

#include "core/async/Promise.h"
#include "core/object/CallbackDelegate.h"
#include "protocol/model/items/PlxPlayerInventoryObject.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

struct AddContext;
template <class T>
class ICollectionManager;

/// One saved outfit of a pet, with the clothing that belongs to it.
class PlxPlayerAvatarOutfit : public PlxPlayerInventoryObject {
 public:
  PlxOID playerId;
  PlxOID playerAvatarId;
  int16_t outfitNo = 0;

  using Items = ICollectionManager<PlxPlayerItem>;
  // The item collection's own listener types, named here so that includers need not see the collection.
  using AddListener = CallbackDelegate<Ref<PlxPlayerItem>, AddContext>;
  using RemoveListener = CallbackDelegate<Ref<PlxPlayerItem>>;

  PlxPlayerAvatarOutfit() = default;
  /// An outfit whose items are already known.
  PlxPlayerAvatarOutfit(PlxOID id, PlxOID ownerId, List<Ref<PlxPlayerItem>> items);

  /// Loads the items on first use.
  Promise<List<Ref<PlxPlayerItem>>> GetOutfitItems();

  // These throw until the items have been given or asked for.
  List<Ref<PlxPlayerItem>> GetOutfitItemsImmediate() const;
  Promise<bool> DressOutfit(Ref<PlxPlayerItem> playerItem, PlxOID slotId);
  Promise<bool> ReplaceOutfitItems(List<Ref<PlxPlayerItem>> oldList, List<Ref<PlxPlayerItem>> newList);
  Promise<bool> RemoveOutfitItem(Ref<PlxPlayerItem> playerItem);
  void SubscribeToAdds(const AddListener& listener);
  void UnSubscribeToAdds(const AddListener& listener);
  void SubscribeToRemoves(const RemoveListener& listener);
  void UnSubscribeToRemoves(const RemoveListener& listener);

  void Cleanup();

  void Fields(Wire& wire) override;

 private:
  Ref<Items> outfitItems;
};

}  // namespace pelluna
