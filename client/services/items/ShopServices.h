#pragma once

#include <map>
#include <optional>
#include <utility>

#include "client/session/ServiceManager.h"
#include "core/data/Bytes.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"

namespace pelluna {

class PlxQuestAwardElement;

/// Bits that the server filters a store's offers by.
enum class StoreItemRetrievalFlags {
  NONE = 0,
  SALES_ONLY = 1,
  NEW_ONLY = 2,
  SALES_OR_NEW = 4,
  EXCLUDE_BUYBACK = 8,
  ONLY_BUYBACK = 16,
  FEATURED = 32
};

constexpr StoreItemRetrievalFlags operator|(StoreItemRetrievalFlags a, StoreItemRetrievalFlags b) {
  return static_cast<StoreItemRetrievalFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lists the stores' offers, buys and sells, and gives the player what was bought.
class ShopServices : public ServiceManager {
 public:
  using Offers = List<Ref<PlxStoreItem>>;

  /// What a purchase brought: the first kind whose templates were ready. The other lists are none.
  struct Purchase {
    List<Ref<PlxPlayerItem>> items;
    List<Ref<PlxPlayerMaze>> properties;
    List<Ref<PlxPlayerAvatar>> pets;
    List<Ref<PlxPlayerQuestObject>> questObjects;
    Offers soldOffers;
  };

  /// Under which a character's store lists its offers.
  static constexpr PlxOID kDefaultNpcCategory{4, 88, 0, 9294412};

  /// Cached by store and category, whatever the flags. Every caller gets the same list.
  Promise<Offers> GetStoreItems(PlxOID storeId, PlxOID categoryId, StoreItemRetrievalFlags flags);
  /// The same, but at once for a cached list; after a failure only `onFailure` runs, if given.
  void GetStoreItems(PlxOID storeId, PlxOID categoryId, StoreItemRetrievalFlags flags,
                     const CallbackDelegate<Offers>& handler, const CallbackDelegate<>& onFailure = nullptr);
  void ClearCaches() { storeItemCache.clear(); }
  void ClearCache(PlxOID storeId, PlxOID categoryId) { storeItemCache.erase({storeId, categoryId}); }

  Promise<PlxOID> GetStoreByStoreItem(PlxOID storeItemId);
  /// Looks in the characters' category of the offer's store, and yields none if it is not there.
  Promise<Ref<PlxStoreItem>> GetStoreItemByStoreItemId(PlxOID storeItemId);
  Promise<Offers> GetBuyBackStoreItems(PlxOID storeId, List<PlxOID> itemIds);

  /// Rejected without a reason when it is refused or brings nothing. To sell, put the quantities in transit and buy a
  /// buy-back offer with a `playerItemsMap` and a negative `requestedQuantity`.
  Promise<Purchase> BuyStoreItem(PlxOID storeId, const Offers& offers, PlxOID buybackContainerId = {},
                                 PlxOID buybackContainerTypeId = {});
  void ProcessAwards(const List<Ref<PlxQuestAwardElement>>& awards);

  Promise<int64_t> GetRuleCount(PlxOID instanceId, PlxOID templateId, PlxOID locationId, String expression,
                                bool evaluate, PlxOID ownerId);
  /// Sends it in chunks, and after each chunk but the last reports the offset of the next, in bytes.
  Promise<> UploadPicture(const String& description, Bytes picture, PlxOID playerQuestId, PlxOID questId,
                          PlxOID objectId);

 private:
  struct Upload;

  void Deliver(const PlxPurchaseItemsSvc::PlxResponse& answer, const Deferred<Purchase>& result);
  Promise<> DeliverItems(List<Ref<PlxPlayerItem>> items, std::optional<Deferred<Purchase>> result);
  Promise<> DeliverProperties(List<Ref<PlxPlayerMaze>> properties, Deferred<Purchase> result);
  Promise<> DeliverPets(List<Ref<PlxPlayerAvatar>> pets, Deferred<Purchase> result);
  Promise<> DeliverQuestObjects(List<Ref<PlxPlayerQuestObject>> objects, bool wereReturned, Deferred<Purchase> result);
  /// Returns whether anything was sold.
  bool ApplyProcessed(const Offers& offers);
  void UpdateLock(const PlxStoreItem& offer);
  void AnnouncePet(const PlxQuestAwardElement& award);
  Promise<> SendChunks(Upload upload, Deferred<> progress);

  /// The store that was listed last.
  PlxOID currentStoreId;
  std::map<std::pair<PlxOID, PlxOID>, Offers> storeItemCache;
};

}  // namespace pelluna
