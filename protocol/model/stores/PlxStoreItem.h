#pragma once

#include <optional>

#include "core/object/Event.h"
#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxAvatar;
class PlxAvatarAccent;
class PlxCurrency;
class PlxHomeTheme;
class PlxItem;
class PlxMazePiece;
class PlxMembershipSubscription;
struct PlxOIDIntPair;
class PlxStoreItemBundle;
class PlxStoreTheme;

/// One offer of a store.
class PlxStoreItem : public PlxRuleContainer {
 public:
  // Rarity and placement tags.
  static constexpr const char* COMMON = "COMMON";
  static constexpr const char* UNCOMMON = "UNCOMMON";
  static constexpr const char* RARE = "RARE";
  static constexpr const char* SHOP_EXCLUSIVE = "SHOP_EXCLUSIVE";
  static constexpr const char* ITEM_OF_THE_DAY = "ITEM_OF_THE_DAY";

  // Price-rating tags.
  static constexpr const char* PRICE_BEST = "PRICE_BEST";
  static constexpr const char* PRICE_EXCELLENT = "PRICE_EXCELLENT";
  static constexpr const char* PRICE_GOOD = "PRICE_GOOD";
  static constexpr const char* PRICE_ABOVE_AVERAGE = "PRICE_ABOVE_AVERAGE";
  static constexpr const char* PRICE_AVERAGE = "PRICE_AVERAGE";
  static constexpr const char* PRICE_BELOW_AVERAGE = "PRICE_BELOW_AVERAGE";
  static constexpr const char* PRICE_BAD = "PRICE_BAD";
  static constexpr const char* PRICE_TERRIBLE = "PRICE_TERRIBLE";
  static constexpr const char* PRICE_WORSE = "PRICE_WORSE";

  static constexpr int UNLIMITED = -1;

  // The outcome of a purchase.
  static constexpr int PURCHASED = 1;
  static constexpr int INVALID = 2;
  static constexpr int CHANGED = 3;
  static constexpr int NOT_AVAILABLE = 4;
  static constexpr int NOT_PURCHASED = 5;

  PlxOID objectID;  ///< The offered template.
  PlxOID storeID;
  String sku;
  int64_t quantity = 0;
  int64_t purchaseLimit = 0;
  int64_t price = 0;
  std::optional<int64_t> salePrice;  ///< Absent unless the offer is on sale.
  PlxOID currencyID;
  bool isBuyBack = false;
  std::optional<DateTime> createDate;
  int64_t requestedQuantity = 0;
  int64_t requestedPrice = 0;
  String requestedName;
  List<Ref<PlxOIDIntPair>> playerItemsMap;
  int purchaseStatus = 0;  ///< One of the status constants above.
  Ref<PlxItem> item;
  List<Ref<PlxStoreTheme>> storeThemes;
  Ref<PlxMazePiece> mazePiece;
  Ref<PlxAvatar> avatar;
  Ref<PlxCurrency> currency;
  Ref<PlxMembershipSubscription> subscription;
  Ref<PlxHomeTheme> homeTheme;
  Ref<PlxStoreItemBundle> bundle;
  bool isFeatured = false;
  String storeItemName;
  List<String> dynamicTags;  ///< From the tag constants above.
  std::optional<DateTime> dynamicStart;
  std::optional<DateTime> dynamicEnd;
  List<PlxOID> favoriteItems;
  String param;
  double skillPriceAdjustment = 0;  ///< The factor on the price that the player's skill gives.
  bool isPriceAdjusted = false;

  // Not on the wire.
  Ref<PlxAssetContainer> currencyAsset;      ///< The template of currencyID.
  List<Ref<PlxAvatarAccent>> avatarAccents;  ///< The accents of an offered pet.
  Event<bool> OnLockChanged;

  void SetLockFlag(bool isLocked);

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
