// Stores, their offers, and buying.

#include <cmath>

#include "protocol/messages/commands/stores/PlxFindStoreByStoreItemIDSvc.h"
#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/messages/queries/stores/PlxGetBuyBackStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreThemesSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/places/Zones.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/domains/things/Stores.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

// The zone and the character are kept as ids. Without a limit in the entry the store gets -1, and
// Buy and SellBack take any negative limit as none.
const Section<StoreType> kStores("stores", PlxZqObjectTypes::STORE, [](const Entry& entry, StoreType& store) {
  store.zoneId = kZones.Id(entry["zone"]);
  store.npcId = kNpcs.Id(entry["npc"]);
  store.spawnPoint = entry["spawnPoint"].Text();
  store.purchaseLimit = entry["purchaseLimit"].Int(-1);
  store.negotiates = entry["negotiates"].Bool();
});

// A store without a pair, or with a pair that has no number, counts as 0.
int64_t StorePurchases::In(PlxOID store) const {
  const auto found = counts.Find([&](const auto& pair) { return pair->a == store; });
  return found ? found->b.value_or(0) : 0;
}

// Keeps one pair per store: the first 3 units add a pair, and 2 more raise it to 5.
void StorePurchases::Count(PlxOID store, int64_t units) {
  if (const auto found = counts.Find([&](const auto& pair) { return pair->a == store; })) {
    found->b = found->b.value_or(0) + units;
  } else {
    counts.Add(New<PlxOIDLongPair>(store, units));
  }
}

namespace {

using Types = PlxZqObjectTypes;
using Purchase = PlxPurchaseItemsSvc::PlxResponse;

// Bounds a purchase and, with the sign turned, a sale from a quest, so the casts to int there lose
// nothing.
constexpr int kMostUnitsAtOnce = 999;

extern const Section<PlxStoreTheme> kStoreCategories;
const Section<PlxStoreTheme> kStoreCategories("storeCategories", Types::STORE_THEME,
                                              [](const Entry& entry, PlxStoreTheme& category) {
                                                category.name = entry["name"].Text(entry.Name());
                                                category.parentStoreThemeId = kStoreCategories.Id(entry["parent"]);
                                                category.ordinal = entry["ordinal"].Int();
                                              });

/// An offer is of a species, a home theme or an item; by default of the item that has the offer's name.
void ReadGoods(const Entry& entry, PlxStoreItem& offer) {
  // Species and theme are resolved first, because the item falls back to the offer's own name and
  // would otherwise be looked up for offers that are no item.
  offer.avatar = Resolve(kSpecies, entry["species"]);
  offer.homeTheme = Resolve(kHomeThemes, entry["homeTheme"]);
  if (!offer.avatar && !offer.homeTheme)
    offer.item = entry.GetCatalogue().Named(kItems, entry["item"].Text(entry.Name()));
  // The id of what is traded, by which the sales back to a store match their goods. With both a
  // species and a theme the species gives the id, though Buy hands out both.
  offer.objectID = offer.item ? offer.item->oid : offer.avatar ? offer.avatar->oid : offer.homeTheme->oid;
}

const Section<PlxStoreItem> kOffers("offers", Types::STORE_ITEM, [](const Entry& entry, PlxStoreItem& offer) {
  // Has to come first, as the default name below is that of the item it finds.
  ReadGoods(entry, offer);
  offer.storeItemName = entry["name"].Text(offer.item ? offer.item->name : String(entry.Name()));
  offer.storeID = kStores.Id(entry["store"]);
  offer.storeThemes = ResolveAll(kStoreCategories, entry["categories"]);
  offer.currency = entry.GetCatalogue().Named(kCurrencies, entry["currency"].Text("Coins"));
  offer.currencyID = offer.currency->oid;
  offer.price = entry["price"].Int();
  // Set only when the entry has one, so PriceOf can tell a missing sale price from a given one.
  if (entry["salePrice"]) offer.salePrice = entry["salePrice"].Int();
  offer.isBuyBack = entry["buyBack"].Bool();
  offer.isFeatured = entry["featured"].Bool();
  offer.locked = entry["locked"].Bool();
  offer.dynamicTags = entry["tags"].Texts();
  offer.param = entry["param"].Text();
  for (const String& name : entry["favourites"].Texts())
    offer.favoriteItems.Add(entry.GetCatalogue().Named(kItems, name)->oid);
  // The purchase limit is a placeholder until kTellLimits replaces it; the quantity stays
  // unlimited.
  offer.quantity = offer.purchaseLimit = PlxStoreItem::UNLIMITED;
  // The neutral factor: PriceOf multiplies by it, so it must not be left at 0.
  offer.skillPriceAdjustment = 1;
});

// Stores and offers are read in any order, so an offer learns its store's limit once both are there.
const OnStart kTellLimits([](Sandbox& sandbox) {
  // Writes into the catalogue's own offers, once for all players. Each offer has to name a store
  // that exists.
  for (const Ref<PlxStoreItem>& offer : sandbox.GetCatalogue().All(kOffers))
    offer->purchaseLimit = sandbox.GetCatalogue().Find(kStores, offer->storeID)->purchaseLimit;
});

// The list is new but the offers in it are the catalogue's own, so a handler that adjusts one for
// a player has to clone it first.
List<Ref<PlxStoreItem>> OffersOf(Call& call, PlxOID store) {
  return call.GetCatalogue().All(kOffers).Where([&](const auto& offer) { return offer->storeID == store; });
}

/// What the client shows on the offer's tile: the sale price when there is one, and in Diamonds the tier's discount
/// in single precision, rounded half to even.
int64_t PriceOf(Call& call, const PlxStoreItem& offer, int discount) {
  // A sale price of 0 or less is ignored and the regular price holds.
  int64_t amount = offer.salePrice.value_or(0) > 0 ? *offer.salePrice : offer.price;
  if (amount < 1) return 0;
  const auto stat = call.GetCatalogue().Find(kStats, offer.currency->statsTypeId);
  // Only a price in this statistic gets the discount. At 25 percent, 10 becomes 7.5 and rounds to
  // 8, while 6 becomes 4.5 and rounds to 4.
  if (stat && stat->v == PlxPlayerStatsType::PlxValue::ESTORE)
    amount = static_cast<int32_t>(
        std::nearbyint(static_cast<float>(amount) * (1.0f - static_cast<float>(discount) / 100.0f)));
  return static_cast<int64_t>(offer.skillPriceAdjustment * static_cast<double>(amount));
}

// Only the quantity is taken from the client's copy; price, lock and goods come from the
// catalogue's offer. The checks come first, then the payment, then the goods.
void Buy(Call& call, const PlxStoreItem& offer, const PlxStoreItem& asked, Purchase& purchase) {
  Require(!offer.locked, PlxUserAC::LOCKED);
  Require(asked.requestedQuantity > 0 && asked.requestedQuantity <= kMostUnitsAtOnce, PlxUserAC::INVALID_PURCHASES);
  const int quantity = static_cast<int>(asked.requestedQuantity);
  // The limit is on units, however many purchases they come in.
  const int64_t limit = call.GetCatalogue().Find(kStores, offer.storeID)->purchaseLimit;
  // With a limit of 5 and 3 units counted so far, 2 more pass and 3 are refused.
  Require(limit < 0 || call.My<StorePurchases>().In(offer.storeID) + quantity <= limit, PlxUserAC::OVER_LIMIT);
  const int discount = call.GetCatalogue().Find(kTiers, call.My<Account>().tier)->purchaseDiscount;
  // The price is rounded for one unit and then multiplied: 3 units at 7.5 cost 24, as each is
  // rounded to 8.
  AddToStat(call.sandbox, call.player, offer.currency->statsTypeId, -PriceOf(call, offer, discount) * quantity);

  if (offer.item)
    purchase.purchasedPlayerItems.AddRange(GiveItem(call.sandbox, call.player, *offer.item.As<ItemType>(), quantity));
  // Counted within the same call, so a later line of the same request already meets the raised
  // number.
  call.My<StorePurchases>().Count(offer.storeID, quantity);
  for (int i = 0; i < quantity; ++i) {
    // Pets and properties do not stack, so each unit is made on its own: a quantity of 2 gives two
    // pets, each from its own draft.
    if (offer.avatar) purchase.purchasedPlayerAvatars.Add(GivePet(call.sandbox, call.player, DraftPet(*offer.avatar)));
    if (offer.homeTheme)
      purchase.purchasedPlayerMazes.Add(GiveProperty(call.sandbox, call.player, *offer.homeTheme.As<HomeTheme>()));
  }
}

/// The factor on a buy-back price that the player's current pet earns at a store that negotiates, in the pet's single
/// precision; 1 elsewhere.
double PriceFactor(Call& call, PlxOID store) {
  // An unknown store gives 1 instead of a refusal.
  const auto known = call.GetCatalogue().Find(kStores, store);
  if (!known || !known->negotiates) return 1;
  const auto& pets = call.My<Pets>();
  const auto pet = pets.pets.Find([&](const auto& each) { return each->oid == pets.current; });
  // The bonus is a fraction added to 1: a level of 0.25 gives 1.25. Without a current pet the
  // factor stays 1.
  return 1 + static_cast<double>(pet ? pet->GetBonusLevel(PlxPlayerAvatar::SkillType::Negotiating) : 0.0f);
}

/// What the store pays for one unit, the fraction cut off, as the offer shows it.
int64_t BuyBackPrice(Call& call, const PlxStoreItem& offer) {
  // Cut for one unit before the callers multiply: a price of 10 at 1.25 gives 12, so 3 units bring
  // 36 and not 37.
  return static_cast<int64_t>(PriceFactor(call, offer.storeID) * static_cast<double>(offer.price));
}

/// Sells what a quest of the player's has found, out of the instance's own items, to the store that buys its finds.
void SellFromQuest(Call& call, const PlxStoreItem& offer, const PlxStoreItem& asked,
                   const PlxPurchaseItemsSvc::PlxRequest& request, Purchase& purchase) {
  // A sale from a quest comes as a negative quantity: -3 sells 3 units, and 0 or a positive number
  // is refused.
  Require(asked.requestedQuantity < 0 && asked.requestedQuantity >= -kMostUnitsAtOnce, PlxUserAC::INVALID_PURCHASES);
  // Looked up in the caller's own journal. The next two checks tie the attempt to the quest named
  // in the request and to the store that buys its finds.
  const auto attempt = call.My<Journal>().Started(request.buybackFromContainerID);
  Require(attempt->record->questID == request.buybackFromContainerTypeID, PlxUserAC::INVALID_PURCHASES);
  Require(TypeOf(call.sandbox, *attempt)->buyer == offer.storeID, PlxUserAC::INVALID_PURCHASES);
  const int units = static_cast<int>(-asked.requestedQuantity);
  const auto found = attempt->objects.Find([&](const auto& object) { return object->objectId == offer.objectID; });
  Require(found && found->quantity >= units, PlxUserAC::QUEST_INVENTORY_INVALID);
  // The entry stays in the quest's list even when it reaches 0, and the answer gives it back with
  // what is left.
  found->quantity -= units;
  AddToStat(call.sandbox, call.player, offer.currency->statsTypeId, BuyBackPrice(call, offer) * units);
  purchase.returnedPlayerQuestItems.Add(found);
}

// Here the units come from the map of item ids and amounts, not from requestedQuantity.
void SellBack(Call& call, const PlxStoreItem& offer, const PlxStoreItem& asked) {
  Require(!asked.playerItemsMap.IsEmpty(), PlxUserAC::INVALID_PURCHASES);
  int64_t units = 0;
  // Adds up all pairs first, so the limit is tested on the total before any item is taken.
  for (const auto& pair : asked.playerItemsMap) {
    Require(pair && pair->b.value_or(0) > 0, PlxUserAC::INVALID_PURCHASES);
    units += *pair->b;
  }
  // A store that buys back counts what it takes against the same limit as what it sells.
  const int64_t limit = call.GetCatalogue().Find(kStores, offer.storeID)->purchaseLimit;
  Require(limit < 0 || call.My<StorePurchases>().In(offer.storeID) + units <= limit, PlxUserAC::OVER_LIMIT);
  for (const auto& pair : asked.playerItemsMap) {
    // Each item has to be of the kind the offer buys and lie in the dock; Take then refuses more
    // units than the record has.
    Require(call.My<Inventory>().LooseItem(pair->a)->itemID == offer.objectID, PlxUserAC::INVALID_PURCHASES);
    call.My<Inventory>().Take(pair->a, *pair->b);
    AddToStat(call.sandbox, call.player, offer.currency->statsTypeId, BuyBackPrice(call, offer) * *pair->b);
  }
  // Counted once with the total, after the last pair has gone through.
  call.My<StorePurchases>().Count(offer.storeID, units);
}

// Without a character in the request all stores are listed.
const Handler<PlxListStoresSvc> kListStores([](Call& call, auto& request, auto& answer) {
  answer.stores = call.GetCatalogue()
                      .All(kStores)
                      .Where([&](const auto& store) { return !request.npcID || store->npcId == request.npcID; })
                      .Select([](const Ref<StoreType>& store) -> Ref<PlxStore> { return store; });
});

const Handler<PlxGetStoreThemesSvc> kGetCategories([](Call& call, auto& request, auto& answer) {
  std::unordered_set<PlxOID> used;
  for (const auto& offer : OffersOf(call, request.storeID)) {
    // The parent goes in too, so a heading without offers of its own is still listed. An offer in
    // a category Hats under Clothes lists both, but a parent of Clothes only if another offer
    // leads to it.
    for (const auto& category : offer->storeThemes) used.insert({category->oid, category->parentStoreThemeId});
  }
  answer.storeThemes =
      call.GetCatalogue().All(kStoreCategories).Where([&](const auto& each) { return used.contains(each->oid); });
});

const Handler<PlxGetStoreItemsSvc> kGetOffers([](Call& call, auto& request, auto& answer) {
  // A heading also finds the offers of its direct children, one level down, which matches what
  // kGetCategories lists.
  const auto isAskedFor = [&](const Ref<PlxStoreTheme>& category) {
    return category->oid == request.categoryID || category->parentStoreThemeId == request.categoryID;
  };
  answer.storeItems = OffersOf(call, request.storeID).Where([&](const auto& offer) {
    // Offers that buy back are left out here; kGetBuyBacks lists them.
    return !offer->isBuyBack && (!request.categoryID || offer->storeThemes.Any(isAskedFor));
  });
});

const Handler<PlxGetBuyBackStoreItemsSvc> kGetBuyBacks([](Call& call, auto& request, auto& answer) {
  // Worked out once, as it depends on the store and the player's pet but not on the offer.
  const double factor = PriceFactor(call, request.storeID);
  answer.storeItems =
      OffersOf(call, request.storeID)
          .Where([&](const auto& offer) {
            return offer->isBuyBack && (request.itemIDs.IsEmpty() || request.itemIDs.Contains(offer->objectID));
          })
          .Select([&](const Ref<PlxStoreItem>& offer) {
            // The factor belongs to this player, so it is set on a clone. Written to the
            // catalogue's offer, it would show for other players too.
            const auto told = Clone<PlxStoreItem>(offer);
            told->skillPriceAdjustment = factor;
            return told;
          });
});

const Handler<PlxFindStoreByStoreItemIDSvc> kFindStore([](Call& call, auto& request, auto& answer) {
  // An unknown offer is refused before its store is read.
  answer.storeID = Require(call.GetCatalogue().Find(kOffers, request.storeItemID), PlxAC::NOT_FOUND)->storeID;
});

const Handler<PlxPurchaseItemsSvc> kPurchase([](Call& call, auto& request, auto& answer) {
  // Lines are handled in order, and each sees the money, items and counts that the lines before it
  // left.
  for (const Ref<PlxStoreItem>& asked : request.items) {
    // An empty line gives no offer and is refused by the next check, as is an offer of another
    // store.
    const Ref<PlxStoreItem> offer = asked ? call.GetCatalogue().Find(kOffers, asked->oid) : nullptr;
    Require(offer && offer->storeID == request.storeID, PlxUserAC::INVALID_PURCHASES);
    // The catalogue's offer decides between buying and selling, not the client's copy. For a sale,
    // the type of the container id tells a quest's finds from the player's own items.
    if (!offer->isBuyBack) {
      Buy(call, *offer, *asked, answer);
    } else if (request.buybackFromContainerID.ObjectType() == Types::PLAYER_QUEST) {
      SellFromQuest(call, *offer, *asked, request, answer);
    } else {
      SellBack(call, *offer, *asked);
    }
    // The status is set on the client's line, which goes back in the answer; the catalogue's offer
    // is not marked.
    asked->purchaseStatus = PlxStoreItem::PURCHASED;
    answer.processedStoreItems.Add(asked);
  }
  // Reached only when no line was refused, also for a request without lines.
  answer.purchaseResponse = PlxStoreItem::PURCHASED;
});

}  // namespace

}  // namespace pelluna::sandbox
