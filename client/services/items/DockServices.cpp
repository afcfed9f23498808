/*
 * Holds the signed-in player's inventory and answers questions about it by category, template or
 * attachment. Init starts the listening and both loads; from then on the collection changes
 * through notifications, through this service's own commands and through other services that
 * report what their calls did. Stack changes mostly pass through the UpdateInventory pair, which
 * decides between updating and removing. Items that arrive are also tracked in newItems and
 * newItemSet, which must change together. The categories sit at file scope and are shared by all
 * the static lookups.
 */
#include "client/services/items/DockServices.h"

#include "client/services/collection/PushState.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/SessionStage.h"
#include "client/session/TemplateCacheService.h"
#include "core/object/Resets.h"
#include "core/text/Text.h"
#include "protocol/messages/commands/crafting/PlxCreateRecipeSvc.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 60, "DockServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.AddService<DockServices>()->Init();
                               });

namespace {

using Categories = DockServices::Categories;
using Items = DockServices::Records;

// Categories are the same for every player, so they outlive a login.
Categories categories;
// Kept after it succeeds, so that it serves as the cache and lets overlapping callers share one
// call.
Promise<Categories> categoryRequest;
// Both go together. If the request stayed, GetItemCategories would see it as done and not fetch
// again, while the lookups would go on finding nothing.
const Reset kReset(Reset::OnShutdown, [] {
  categories = nullptr;
  categoryRequest = nullptr;
});

// An item whose template is not resolved has no categories, so it matches none.
template <class Predicate>
bool HasCategory(const Ref<PlxPlayerItem>& playerItem, Predicate matches) {
  return playerItem->item && playerItem->item->itemCategories.Any(matches);
}

// Searches depth first and returns the item with its direct holder, not with the top-level one.
// For a gem in a box in a chest, asking the chest for the gem gives the gem and the box. An empty
// item in the result means that nothing was found.
DockServices::Attachment FindAttachment(const Ref<PlxPlayerItem>& holder, PlxOID id) {
  for (const auto& attached : holder->attachedItems) {
    if (attached->oid == id) return {attached, holder};
    if (const auto found = FindAttachment(attached, id); found.item) return found;
  }
  return {};
}

}  // namespace

// Listening starts before the loads, so a push that arrives while they are under way is still
// handled. Neither load is awaited here.
void DockServices::Init() {
  if (std::exchange(isSubscribed, true)) return;
  Listen<PlxNotificationNotify>(&DockServices::OnNotification);
  GetItemCategories();
  GetInventory();
}

// A pending or finished request is reused; only a rejected one is replaced, so a failed load can
// be tried again.
Promise<Categories> DockServices::GetItemCategories() {
  if (!categoryRequest || categoryRequest.IsRejected()) categoryRequest = FetchItemCategories();
  co_return co_await categoryRequest;
}

Promise<Categories> DockServices::FetchItemCategories() {
  categories = (co_await Call<PlxGetItemCategoriesSvc>())->itemCategories;
  co_return categories;
}

Categories DockServices::GetItemCategoriesImmediate() { return categories; }

Ref<PlxItemCategory> DockServices::GetItemCategory(PlxOID itemCategoryId) {
  return categories.Find([&](const auto& category) { return category->oid == itemCategoryId; });
}

Ref<PlxItemCategory> DockServices::GetItemCategory(const String& categoryName) {
  return categories.Find([&](const auto& category) { return category->name == categoryName; });
}

Ref<PlxItemCategory> DockServices::GetChildItemCategory(PlxOID itemCategoryId) {
  return categories.Find([&](const auto& category) { return category->parentId == itemCategoryId; });
}

// Goes one level down only. A category whose parent is not in the list is left out.
Categories DockServices::GetChildItemCategory(const String& parentCategoryName) {
  return categories.Where([&](const auto& category) {
    const auto parent = GetItemCategory(category->parentId);
    return parent && parent->name == parentCategoryName;
  });
}

// Comes back empty when the category is unknown, is itself at the top, or has a parent that is not
// at the top. For a stool under chairs under furniture, the stool gives nothing and chairs gives
// furniture.
Categories DockServices::GetRootItemCategory(PlxOID childCategoryId) {
  const auto child = GetItemCategory(childCategoryId);
  return categories.Where(
      [&](const auto& category) { return child && !category->parentId && category->oid == child->parentId; });
}

// Needs a category to start from. It stops at the last one whose parent can be found, so before
// the categories are loaded it returns its argument. If two categories name each other and are the
// only ones, the walk takes two steps and ends where it began.
Ref<PlxItemCategory> DockServices::GetRootCategory(Ref<PlxItemCategory> itemCategory) {
  // The count ends a walk through parents that name each other.
  for (int steps = categories.Count(); steps > 0 && itemCategory->parentId; --steps) {
    const auto parent = GetItemCategory(itemCategory->parentId);
    if (!parent) break;
    itemCategory = parent;
  }
  return itemCategory;
}

bool DockServices::FindRootCategory(const Categories& itemCategories, const String& itemCategoryName) {
  return itemCategories.Any([&](const auto& category) { return GetRootCategory(category)->name == itemCategoryName; });
}

// Looks at the category and its direct children only. An item filed two levels below the given
// category is not matched.
Items DockServices::FilterPlayerItems(const Items& playerItems, PlxOID categoryId) {
  if (!categoryId) return playerItems;
  const auto matches = [&](const auto& category) {
    return category->oid == categoryId || category->parentId == categoryId;
  };
  return playerItems.Where([&](const auto& playerItem) { return HasCategory(playerItem, matches); });
}

Items DockServices::FilterPlayerItemsByItemId(const Items& playerItems, PlxOID itemId) {
  if (!itemId) return playerItems;
  return playerItems.Where([&](const auto& playerItem) { return playerItem->itemID == itemId; });
}

bool DockServices::IsItemPlaceable(const Ref<PlxPlayerItem>& playerItem) {
  return playerItem->attachedItems.IsNone() && !playerItem->IsItemPlaced();
}

// The flag is set after the answer has been stored, so a rejected load leaves it clear and the
// next call asks again.
Promise<Items> DockServices::GetInventory() {
  if (inventoryLoaded) co_return GetManagedCollection();
  const Items items = co_await GetInventoryByPlayerItemId(nullptr);
  SetCollection(items);
  inventoryLoaded = true;
  co_return items;
}

// Templates are resolved before anything is returned, because the category and trade filters pass
// over an item without one.
Promise<Items> DockServices::GetInventoryByPlayerItemId(List<PlxOID> playerItemIds) {
  const auto answer = co_await Call<PlxGetInventoryObjectsSvc>(nullptr, nullptr, playerItemIds);
  co_return co_await Templates()->Resolve(answer->playerItems);
}

// The id is captured by value, since the call may be made again long after this method has
// returned.
Promise<Items> DockServices::FetchAwardedItem(PlxOID playerItemId) {
  return AskAgainWhenRefused<Items>([this, playerItemId] { return GetInventoryByPlayerItemId({playerItemId}); });
}

Promise<Items> DockServices::GetInventoryByCategoryId(PlxOID categoryId) {
  co_return FilterPlayerItems(co_await GetInventory(), categoryId);
}

Promise<Items> DockServices::GetInventoryByItemId(PlxOID itemId) {
  co_return FilterPlayerItemsByItemId(co_await GetInventory(), itemId);
}

Items DockServices::GetInventoryByCategoryIdImmediate(PlxOID categoryId) const {
  return FilterPlayerItems(GetManagedCollection(), categoryId);
}

Items DockServices::GetInventoryByItemIdImmediate(PlxOID itemId) const {
  return FilterPlayerItemsByItemId(GetManagedCollection(), itemId);
}

// An unset id in the list adds the whole inventory, because the filter then lets everything
// through.
Items DockServices::GetInventoryByCategoryIds(const List<PlxOID>& categoryIds) const {
  Items found = Items::Create();
  for (const PlxOID categoryId : categoryIds) found.AddRange(FilterPlayerItems(managedCollection, categoryId));
  return found;
}

Items DockServices::GetInventoryByItemIdsImmediate(const List<Ref<PlxItem>>& items) const {
  Items found = Items::Create();
  for (const auto& item : items) found.AddRange(FilterPlayerItemsByItemId(managedCollection, item->oid));
  return found;
}

Items DockServices::GetTradeableItems() const {
  return managedCollection.Where(
      [](const auto& held) { return held->item && held->item->isTradeable && IsItemPlaceable(held); });
}

// Where builds a new list, so reversing it leaves newItems in order of arrival for ViewNewItems.
Promise<Items> DockServices::GetNewItems(Filter filter) {
  Items found = newItems.Where(filter);
  found.Reverse();
  co_return found;
}

// Only attachments are searched. An item that lies in the inventory itself is not found here;
// GetDataObject is for that.
DockServices::Attachment DockServices::GetAttachedObject(PlxOID attachmentPlayerItemId) const {
  for (const auto& held : managedCollection) {
    if (const auto found = FindAttachment(held, attachmentPlayerItemId); found.item) return found;
  }
  return {};
}

// What leaves each stack is its quantity in transit, not the quantity in the pair, so the caller
// has to set both to the same amount.
Promise<> DockServices::SellPlayerItem(List<Ref<PlxOIDIntPair>> playerItemsMap) {
  co_await Call<PlxSellItemSvc>(playerItemsMap);
  for (const auto& sold : playerItemsMap) UpdateInventory(sold->a);
}

// With keep, the item stays in the inventory and is marked as used; without it, the item is
// removed.
Promise<> DockServices::SendToHeirloom(PlxOID playerItemId, bool keep, bool usePremium) {
  co_await Call<PlxSendItemToHeirloomSvc>(playerItemId, keep, usePremium);
  const auto held = GetDataObject(playerItemId);
  if (held && keep) {
    held->isItemUsed = true;
    held->CommitTransaction();
    UpdateDataObject(held);
  } else {
    RemoveDataObject(held);
  }
}

Promise<AwardList> DockServices::FullDecayInventoryItem(PlxOID playerItemId) {
  const auto held = GetDataObject(playerItemId);
  if (!held) co_return nullptr;
  const AwardList awards = co_await ReportEvent(
      {.name = "Do.FullDecay", .objectId = held->itemID, .targetId = playerItemId, .targetTemplateId = held->itemID});
  // Goes by id, so the stack is looked up again after the wait and skipped if it has gone
  // meanwhile. It is consumed before the awards come in.
  UpdateInventory(playerItemId);
  co_await ProcessAwards(awards);
  co_return awards;
}

Promise<AwardList> DockServices::ConsumeRecipe(PlxOID questId, List<Ref<PlxOIDIntPair>> items) {
  return YieldThen(CloseRecipe(questId, items), &DockServices::ApplyRecipeAwards);
}

// Closing needs the playerQuestId that creating returns, so the two calls cannot overlap.
Promise<AwardList> DockServices::CloseRecipe(PlxOID questId, List<Ref<PlxOIDIntPair>> items) {
  const auto created = co_await Call<PlxCreateRecipeSvc>(questId, items);
  const auto closed = co_await Call<PlxCloseQuestSvc>(created->playerQuestId, questId, GetSession()->CurrentLocation());
  co_return co_await Templates()->Resolve(closed->awardSet);
}

// Sorting puts negative deltas first, so that what the recipe used up leaves before its products
// arrive: 2, -1, 1 is handled as -1, 1, 2. A negative delta only selects the case; the amount
// taken is the stack's quantity in transit. Other awards for a held item replace its data with the
// server's.
void DockServices::ApplyRecipeAwards(AwardList awards) {
  awards.SortBy([](const auto& award) { return award->delta; });
  for (const auto& award : awards) {
    const auto item = award->playerItem;
    if (!item) continue;
    if (!GetDataObject(item->oid)) {
      AddDataObject(item);
    } else if (award->delta < 0) {
      UpdateInventory(item->oid);
    } else {
      UpdateDataObject(item);
    }
  }
}

void DockServices::AddToInventory(Items playerItems, bool notify) {
  for (const auto& playerItem : playerItems) AddDataObject(playerItem, notify);
}

void DockServices::RemoveFromInventory(PlxOID playerItemId, int quantity) {
  if (const auto held = GetDataObject(playerItemId)) {
    // The remainder is worked out on a copy, leaving the held item as it is until UpdateInventory
    // decides. From a stack of 5, a quantity of 2 leaves 3, while 0, 5 or more leave less than 1
    // and remove it.
    const auto rest = New<PlxPlayerItem>(held);
    rest->quantity = quantity == 0 ? 0 : held->quantity - quantity;
    UpdateInventory(rest);
  } else if (const Attachment found = GetAttachedObject(playerItemId); found.item) {
    found.attachedTo->attachedItems.Remove(found.item);
  }
}

void DockServices::RemoveFromInventory(Items playerItems) {
  for (const auto& playerItem : playerItems) RemoveFromInventory(playerItem->oid, playerItem->quantity);
}

void DockServices::UpdateInventory(Ref<PlxPlayerItem> newPlayerItem) {
  if (newPlayerItem->quantity < 1) {
    RemoveDataObject(newPlayerItem->oid);
  } else {
    UpdateDataObject(newPlayerItem);
  }
}

// Changes the held object itself. A stack of 5 with 2 in transit stays with 3; with 5 in transit
// it is removed. An unknown id is ignored.
void DockServices::UpdateInventory(PlxOID playerItemId) {
  const auto held = GetDataObject(playerItemId);
  if (!held) return;
  held->ConsumeQuantity();
  UpdateInventory(held);
}

// The held object is read back after the base has added it, because that one, not the argument, is
// tracked as new. The set check keeps an object that is added again from being listed and
// announced twice. The set stores bare pointers, which stay valid because newItems holds a
// reference to the same objects.
void DockServices::AddDataObject(Ref<PlxPlayerItem> playerItem, bool notify, AddContext context) {
  ServiceCollectionManager::AddDataObject(playerItem, notify, context);
  const auto held = GetDataObject(playerItem->oid);
  if (!held || newItemSet.contains(&*held)) return;
  if (!HasCategory(playerItem, [](const auto& category) { return category->showInDock; })) return;
  newItems.Add(held);
  newItemSet.insert(&*held);
  OnAddNewObject.Raise(playerItem, !notify);
}

// Items that were never listed as new end here. A silent removal still clears both lists but
// raises no event.
void DockServices::OnRemoving(const Ref<PlxPlayerItem>& playerItem, bool notify) {
  if (!newItemSet.erase(&*playerItem)) return;
  if (newItems.Remove(playerItem) && notify) OnRemoveNewObject.Raise(playerItem);
}

bool DockServices::GiveUpItem(const PlxPlayerItem& item) {
  // A stack of which something remains is updated instead.
  return item.quantity == 0 && ServiceCollectionManager::GiveUpItem(item);
}

Promise<> DockServices::OnNotification(Ref<PlxNotificationNotify::PlxRequest> push) {
  if (!push->oid || push->oid != NotificationId(PlxNotificationTypes::AWARD_OFFERRED)) co_return;
  if (!IsOfType(push->objectID, PlxZqObjectTypes::INVENTORY) || !IsOfType(push->objectID2, PlxZqObjectTypes::ITEM))
    co_return;

  // The pushed quantity is a change and may be negative: a stack of 5 that gets -2 keeps 3, and
  // one that gets -5 is removed. A held item is never announced through OnItemAwarded.
  if (const auto held = GetDataObject(push->objectID)) {
    held->quantity += push->quantity;
    if (held->quantity == 0) {
      RemoveDataObject(held);
    } else {
      UpdateDataObject(held);
    }
    co_return;
  }

  const auto item = (co_await FetchAwardedItem(push->objectID)).FirstOrDefault();
  if (!item) co_return;
  AddDataObject(item);
  if (!push->source.Contains(RootConst::award_ForceDisplay)) co_return;
  // Only the second field between commas is passed on: a source of the form one,two,three gives
  // two, and one without a comma gives an empty String.
  const auto fields = Text::Split(push->source, ',');
  OnItemAwarded.Raise(item, fields.size() > 1 ? String(fields[1]) : String());
}

}  // namespace pelluna
