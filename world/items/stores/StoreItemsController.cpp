/*
 * Shows the offers of one store category as a grid of tiles and keeps the details, price and buy
 * button in step with the chosen one. SetCurrentCategory clears the grid and requests the offers;
 * ShowOffers sorts them, has AddItemRow build the tiles and selects one through
 * SetCurrentStoreItem. Answers arrive late, so loadCount marks the current load and detailsCount
 * the current texts, and an answer with an older number is dropped. For stores with a timer, a
 * countdown reloads the grid when its offers run out. CompleteItemPurchase takes over once the buy
 * button's purchase has succeeded.
 */
#include "world/items/stores/StoreItemsController.h"

#include <algorithm>
#include <set>

#include "client/account/adoption/AdoptionControllerBase.h"
#include "client/services/items/DockServices.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "core/text/Format.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreItemBundle.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/property/HomeController.h"
#include "world/items/awards/RenderDisplayItem.h"
#include "world/items/dock/ContainerDestination.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/stores/BaseStoreEventScript.h"
#include "world/items/stores/StoreController.h"
#include "world/items/stores/StoreItem.h"
#include "world/items/stores/StoreItemBuyController.h"
#include "world/items/stores/StoreItemFavouritesController.h"

namespace pelluna {
namespace {

constexpr PlxOID kPibbCash{4, PlxZqObjectTypes::CURRENCY, 0, 9220210};
constexpr PlxOID kAdoptionZone{4, PlxZqObjectTypes::ZONE, 0, 9220084};
constexpr const char* kRareItemPurchased = "RareItemPurchased";

Ref<ShopServices> Shop() { return BaseController::GetSessionContext()->AddService<ShopServices>(); }

// Sorts in place, so the caller must pass a list of its own. Offers with equal names come out in
// no fixed order.
void SortByName(List<Ref<PlxStoreItem>>& list) {
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return Text::CompareAlphabetically(a->storeItemName.View(), b->storeItemName.View()) < 0;
  });
}

void Announce(const String& text) {
  SystemMessageManager::DoSystemMessage("Purchasing", text, "OK", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON);
}

/// Outlives the store, which closes first.
Promise<> HandPetOver(Ref<PlxPlayerAvatar> pet, Weak<SceneObject> dialog, Weak<AdoptionControllerBase> adoption,
                      float delay) {
  if (delay > 0) co_await Delay(delay);
  // Both references are weak and tested after the wait, since the dialog and the adoption can
  // disappear during it.
  if (dialog) dialog->SendUp("OnCancel");
  if (adoption) adoption->OnPetPurchasedFromNPCShop(pet);
}

/// Outlives the store, which closes first.
Promise<> FetchPetToAdoption(Ref<PlxPlayerAvatar> pet, Weak<SceneObject> dialog) {
  co_await Delay(1.5f);
  if (dialog) dialog->SendUp("OnCancel");
  const auto loader = ZoneLoader::LoadZone(kAdoptionZone);
  if (!loader) co_return;
  const Deferred<> arrived;
  // The loader reports through a callback; resolving the deferred there lets the coroutine wait
  // for the zone as for a promise.
  loader->toExecute = {kNoOwner, [arrived] { arrived.Resolve(); }};
  co_await arrived.GetPromise();
  co_await Delay(3);
  // Looked up only after the zone has loaded, because the scene in which the pet was bought had no
  // adoption controller.
  if (const auto adoption = FindInScene<AdoptionControllerBase>()) adoption->OnPetPurchasedFromNPCShop(pet);
}

}  // namespace

PELLUNA_COMPONENT(StoreItemsController);

void StoreItemsController::Describe(Type<StoreItemsController>& type) {
  using Self = StoreItemsController;
  type.Field("disableStore", &Self::disableStore)
      .Field("storeItemControlPath", &Self::storeItemControlPath)
      .Field("buyController", &Self::buyController)
      .Field("itemPanelDisplay", &Self::itemPanelDisplay);
  type.Field("ItemPanelName", &Self::ItemPanelName)
      .Field("ItemPanelDescription", &Self::ItemPanelDescription)
      .Field("FunctionalSummary", &Self::FunctionalSummary)
      .Field("SearchField", &Self::SearchField);
  type.Field("RegularPricePanel", &Self::RegularPricePanel)
      .Field("RegularPriceText", &Self::RegularPriceText)
      .Field("DiscountedPricePanel", &Self::DiscountedPricePanel);
  type.Field("favouritesController", &Self::favouritesController)
      .Field("timerText", &Self::timerText)
      .Field("refusedNotice", &Self::refusedNotice)
      .Field("emptyBarNotice", &Self::emptyBarNotice)
      .Field("storeEventScript", &Self::storeEventScript)
      .Field("requiresCaching", &Self::requiresCaching);
  type.Operation("SetCurrentStoreItem", &Self::SetCurrentStoreItem).Operation("SearchFilter", &Self::SearchFilter);
}

void StoreItemsController::Start() {
  // The new text is ignored here because SearchFilter reads the field itself.
  if (SearchField) SearchField->onChanged.Add(this, [this](const String&) { SearchFilter(); });
  // The buy button finds its grid through this link; without it, finished purchases and the return
  // of focus would not reach this controller.
  if (buyController) buyController->SetParentController(this);
}

void StoreItemsController::RemoveTiles() {
  // Whatever is still on its way belongs to what was on show.
  ++loadCount;
  ClearObjectCollection();
  if (refusedNotice) refusedNotice->SetActive(false);
  if (emptyBarNotice) emptyBarNotice->SetActive(false);
}

void StoreItemsController::SetCurrentCategory(PlxOID id, const Ref<PlxStoreTheme>& category,
                                              const String& defaultItemName) {
  // Without a category the grid is left blank, and the id is reset so that a category chosen next
  // is not taken for the one on show.
  if (!category) {
    RemoveTiles();
    ClearSelection();
    SetId({});
    return;
  }
  if (category->oid == Id()) return;
  // The item panel shows for categories with an ordinal up to 29 and is hidden from 30 on.
  if (itemPanelDisplay) itemPanelDisplay->Object()->SetActive(category->ordinal < 30);
  storeId = id;
  SetId(category->oid);
  // Forgotten so that an offer found in both categories can be selected again; SetCurrentStoreItem
  // ignores the offer that is already current.
  currentStoreItemId = {};
  RemoveTiles();
  // Reported for the first category only, and after storeId has been set.
  if (!initialized && storeEventScript) storeEventScript->StoreOpened(storeId);
  DisplayStoreItems(defaultItemName);
  initialized = true;
}

void StoreItemsController::DisplayStoreItems(const String& defaultItemName) {
  if (disableStore) return;
  const auto shop = Shop();
  // Unless the store asks for caching, the category's cached answer is dropped first, so that each
  // display asks anew.
  if (!requiresCaching) shop->ClearCache(storeId, Id());
  // The callbacks carry the number of their own load. If this one is 5 and another category is
  // chosen, RemoveTiles makes it 6 and the next request 7, so the answer marked 5 is ignored.
  const int load = ++loadCount;
  shop->GetStoreItems(
      storeId, Id(), StoreItemRetrievalFlags::NONE,
      {this, [this, defaultItemName, load](const Offers& offers) { ShowOffers(offers, defaultItemName, load); }},
      {this, [this, load] { ShowRefusal(load); }});
}

// An empty grid would read as a store with nothing to sell. Nothing is cached, so choosing the category again asks
// once more.
void StoreItemsController::ShowRefusal(int load) {
  if (load != loadCount || !Object()) return;
  ClearSelection();
  if (refusedNotice) refusedNotice->SetActive(true);
}

void StoreItemsController::ShowRefused(bool barHoldsCategories) {
  RemoveTiles();
  ClearSelection();
  // The notice for an empty bar is used only when the bar has no categories and that notice
  // exists; otherwise the general one serves.
  const Weak<SceneObject> notice = !barHoldsCategories && emptyBarNotice ? emptyBarNotice : refusedNotice;
  if (notice) notice->SetActive(true);
}

// The offer chosen before stays chosen until another is, but once its tile has gone with its category, a press on Buy
// would buy what the store no longer shows.
void StoreItemsController::ClearSelection() {
  currentStoreItemId = {};
  // Texts still loading for the former offer would otherwise fill the labels emptied below.
  ++detailsCount;
  if (buyController) {
    buyController->ClearStoreItem();
    buyController->Object()->SetActive(false);
  }
  for (const Weak<Label>& label : {ItemPanelName, ItemPanelDescription, FunctionalSummary}) {
    if (label) label->SetText("");
  }
  if (RegularPricePanel) RegularPricePanel->SetActive(false);
  if (itemPanelDisplay) itemPanelDisplay->Object()->SetActive(false);
}

void StoreItemsController::ShowOffers(const Offers& answer, const String& defaultItemName, int load) {
  if (load != loadCount || !Object()) return;
  if (DiscountedPricePanel) DiscountedPricePanel->SetActive(StoreItem::CurrentTierDiscount() > 0);
  // The cached list is shared with every other caller, and is sorted here.
  Offers offers = answer ? answer.Clone() : Offers::Create();
  if (timerText) {
    // The old countdown must end before a new one starts, or two would run side by side.
    countDownTimer.Stop();
    // The first offer stands for the whole list, in the order of the answer, since sorting comes
    // later. An empty list has no end date.
    itemResetDate = offers.IsEmpty() ? std::nullopt : offers.First()->dynamicEnd;
    countDownTimer = StartRoutine(CountTimePeriodDown());
  }
  SortItemsByName(offers).Done(this, [this, offers, defaultItemName, load](const Ref<PlxStoreItem>& first) {
    // Tested again because the icons were awaited in between. An outdated load ends without a
    // first offer, which would otherwise clear the selection of the newer category.
    if (load != loadCount) return;
    // A default name must match exactly; if no offer bears it, nothing is selected, not even the
    // first one.
    const Ref<PlxStoreItem> chosen = defaultItemName.IsEmpty() ? first : offers.Find([&](const auto& offer) {
      return offer->storeItemName == defaultItemName;
    });
    // Choosing nothing leaves nothing chosen: Buy would otherwise buy the offer of the category before.
    if (!chosen) return ClearSelection();
    // Has to be set before the selection, which reads and clears it.
    isNewCategory = true;
    SetCurrentStoreItem(chosen);
  });
}

Promise<Ref<PlxStoreItem>> StoreItemsController::SortItemsByName(Offers list) {
  SortByName(list);
  // The first offer is taken from what was shown, not from the sorted list, because AddItemRow may
  // leave some out or order them differently.
  const Offers shown = co_await AddItemRow(list);
  co_return shown.IsEmpty() ? nullptr : shown.First();
}

// Each row takes up to two PibbCash offers, then up to two others. Five in PibbCash and one other
// give rows of three, two and one.
Ref<PlxStoreItem> StoreItemsController::SortItemsByCurrencyPair(const Offers& list) {
  Offers inCash = list.Where([](const auto& offer) { return offer->currencyID == kPibbCash; });
  Offers others = list.Where([](const auto& offer) { return offer->currencyID != kPibbCash; });
  SortByName(inCash);
  SortByName(others);
  // Read before the loop, which empties both lists.
  const Ref<PlxStoreItem> first = !inCash.IsEmpty() ? inCash.First() : !others.IsEmpty() ? others.First() : nullptr;
  while (!inCash.IsEmpty() || !others.IsEmpty()) {
    Offers row = Offers::Create();
    for (auto* from : {&inCash, &others}) {
      for (int taken = 0; taken < 2 && !from->IsEmpty(); ++taken) row.Add(from->RemoveAt(0));
    }
    AddItemRow(row);
  }
  return first;
}

Promise<StoreItemsController::Offers> StoreItemsController::AddItemRow(Offers list) {
  // Only remembered, not raised: the tiles belong to the load in progress, and a RemoveTiles
  // during the wait makes this number outdated.
  const int load = loadCount;
  const Ref<Template> tile = Resources::Load<Template>(storeItemControlPath.View());
  Offers toShow = Offers::Create();
  if (!allowedItems.IsEmpty()) {
    // With a list of allowed items, the tiles follow the order of that list rather than the names,
    // and ids that are not on offer are skipped.
    for (const PlxOID id : allowedItems) {
      if (const auto offer = list.Find([&](const auto& each) { return each && each->oid == id; })) toShow.Add(offer);
    }
  } else {
    toShow = list.Where([](const auto& offer) { return static_cast<bool>(offer); });
  }
  if (toShow.IsEmpty()) co_return toShow;

  // One download for each currency, and a currency whose icon fails still gets its tiles.
  auto textures = std::make_shared<std::map<PlxOID, Ref<Texture>>>();
  std::vector<PromiseBase> icons;
  std::set<PlxOID> requested;
  for (const auto& offer : toShow) {
    const auto& currency = offer->currencyAsset;
    // The insertion succeeds only for the first offer in a currency, so twenty offers in two
    // currencies start at most two downloads.
    if (!currency || !requested.insert(currency->oid).second) continue;
    const auto asset = DownloadManager::FirstAsset(currency, AssetKinds::kBundledPicture);
    if (!asset) continue;
    icons.push_back(DownloadManager::LoadTexture(asset).Done(
        kNoOwner, [textures, id = currency->oid](const Ref<Texture>& texture) { (*textures)[id] = texture; }));
  }
  // Waits until each icon has either loaded or failed, so the tiles are added together and in
  // their order.
  co_await AllSettled(icons);
  // Without this test, tiles of a category already left would land in the grid of the next one.
  // The empty result tells the caller that nothing was shown.
  if (load != loadCount || !Object()) co_return Offers::Create();
  for (const auto& offer : toShow) {
    const auto found = offer->currencyAsset ? textures->find(offer->currencyAsset->oid) : textures->end();
    AddStoreItem(offer, tile, found != textures->end() ? found->second : nullptr);
  }
  co_return toShow;
}

Weak<SceneObject> StoreItemsController::AddStoreItem(const Ref<PlxStoreItem>& item, const Ref<Template>& tile,
                                                     const Ref<Texture>& currencyTexture) {
  const Weak<SceneObject> made = Instantiate(tile, Object(), Keep::Local);
  made->SetName(item->storeItemName);
  if (const auto storeItem = made->FindInChildren<StoreItem>(Inactive::Include))
    storeItem->SetStoreItem(item, currencyTexture);
  // Filed under the offer's id, by which CurrentTile and FlyToDock find the tile again.
  AddObject(item->oid, made);
  // The search field keeps its text from one category to the next, and the grid must not show under it what it does
  // not name.
  if (SearchField && !SearchField->Text().IsEmpty()) FilterTile(made, Text::ToUpper(SearchField->Text().View()));
  return made;
}

// Gives null when nothing is selected or the tile has been removed, so callers must test the
// result.
Weak<StoreItem> StoreItemsController::CurrentTile() const {
  const auto tile = GetObject(currentStoreItemId);
  return tile ? tile->FindInChildren<StoreItem>(Inactive::Include) : nullptr;
}

void StoreItemsController::SetCurrentStoreItem(const Ref<PlxStoreItem>& item) {
  // Choosing the current offer again changes nothing, which is why the places that rebuild the
  // grid reset this id first.
  if (!item || item->oid == currentStoreItemId) return;
  if (RegularPricePanel) {
    // A sale price of 0 does not count as a sale. The panel shows the price before the sale, and
    // only beside a sale price of at least 1.
    const bool isOnSale = item->salePrice && *item->salePrice >= 1;
    RegularPricePanel->SetActive(isOnSale);
    if (isOnSale && RegularPriceText) RegularPriceText->SetText(Format::Grouped(item->price));
  }
  // Set before the tile is looked up, since CurrentTile and RevealCurrentTile both go by this id.
  currentStoreItemId = item->oid;
  if (const auto tile = CurrentTile()) tile->SetSelected();
  // The chosen offer shows in its grid: one that the spotlight or a guide chose may lie below the rows in view.
  if (IsActiveAndEnabled()) StartRoutine(RevealCurrentTile());
  // What another offer says is read from its first line, not from where the last one's was scrolled to.
  ShowDetailsFromTheTop();

  // The first kind of content that is set supplies the texts; the offer's own description is used
  // only when it holds none of them.
  if (item->item) {
    DisplayDetails(item->item);
  } else if (item->homeTheme) {
    DisplayDetails(item->homeTheme);
  } else if (item->avatar) {
    DisplayDetails(item->avatar);
  } else if (item->currency) {
    DisplayDetails(item->currency);
  } else if (item->bundle) {
    DisplayDetails(item->bundle);
  } else if (item->assetMap.Contains(AssetKinds::kJson)) {
    DisplayDetails(item);
  }

  const bool isClothing = item->item && DockServices::FindRootCategory(item->item->itemCategories, "Clothing");
  // False only for a garment chosen after the first selection in its category; other offers, and
  // the first selection itself, are rendered as new.
  const bool renderItemAsNew = !isClothing || isNewCategory;
  isNewCategory = false;

  if (buyController) {
    // The offer is set before the button is turned on, so the button does not appear with the text
    // of the one before.
    buyController->SetCurrentStoreItem(storeId, item);
    buyController->Object()->SetActive(true);
    if (const auto destination = FindInParents<ContainerDestination>(Inactive::Include))
      destination->CheckValidStoreItemDestination(storeId, item);
  }
  if (itemPanelDisplay) itemPanelDisplay->DisplayStoreItem(item, renderItemAsNew, this);
  if (favouritesController) favouritesController->Initialize(item);
  if (storeEventScript) storeEventScript->ItemViewed(item);
}

// A frame later, once the tiles of the category before, which go at the end of the frame, have left the grid to the
// new ones.
// The player's own scroll in between wins.
Routine StoreItemsController::RevealCurrentTile() {
  const Weak<ScrollView> scroll = FindInParents<ScrollView>();
  // The count before the wait is compared with the one after it; a difference means that the
  // player has scrolled.
  const int moves = scroll ? scroll->PlayerMoves() : 0;
  co_await NextFrame();
  // Looked up after the wait, so when two selections follow each other quickly, both routines
  // reveal the later one.
  const Weak<SceneObject> tile = GetObject(currentStoreItemId);
  if (scroll && tile && scroll->PlayerMoves() == moves) scroll->Reveal(*UiRect::Of(tile));
}

// Climbs from the words towards the scroll view above them. Meeting the view's content on the way
// proves that the words scroll inside it, and position 1 is its top.
void StoreItemsController::ShowDetailsFromTheTop() {
  if (!ItemPanelDescription) return;
  const Weak<ScrollView> words = ItemPanelDescription->FindInParents<ScrollView>(Inactive::Include);
  if (!words || !words->Content()) return;
  // Only a view that holds the words, not one that the whole card may stand in.
  for (Weak<SceneObject> at = ItemPanelDescription->Object(); at && at != words->Object(); at = at->Parent()) {
    if (at == words->Content()->Object()) return words->SetVerticalPosition(1);
  }
}

void StoreItemsController::DisplayDetails(const Ref<PlxAssetContainer>& container) {
  // If one offer gets number 7 and the next gets 8, a descriptor for 7 that arrives late no longer
  // matches and is dropped.
  const int display = ++detailsCount;
  // A container without a description file gets the "Missing" texts at once, with no download.
  if (container && !container->assetMap.Get(AssetKinds::kJson).IsEmpty()) {
    DownloadManager::LoadFirst<ItemDescriptor>(container, AssetKinds::kJson)
        .Done(this, [this, display](const Ref<ItemDescriptor>& descriptor) {
          // A later selection has its own texts on the way.
          if (!descriptor || display != detailsCount) return;
          if (ItemPanelName) ItemPanelName->SetText(descriptor->ItemName);
          if (ItemPanelDescription && !descriptor->ItemDescription.IsEmpty()) {
            ItemPanelDescription->SetText(descriptor->ItemDescription);
            if (FunctionalSummary) FunctionalSummary->SetText(descriptor->ItemFunctional);
          }
        });
    return;
  }
  if (ItemPanelName) ItemPanelName->SetText("Missing asset name.");
  if (ItemPanelDescription) ItemPanelDescription->SetText("Missing asset description.");
  if (FunctionalSummary) FunctionalSummary->SetText("Missing asset functionality.");
}

void StoreItemsController::SearchFilter() {
  if (!SearchField) return;
  // Put in capitals once for all tiles; FilterTile and SearchForStringInCategories expect it that
  // way.
  const std::string wanted = Text::ToUpper(SearchField->Text().View());
  for (const auto& [id, tile] : managedObjects) FilterTile(tile, wanted);
}

void StoreItemsController::FilterTile(const Weak<SceneObject>& tile, std::string_view wanted) {
  if (!tile) return;
  const auto storeItem = tile->FindInChildren<StoreItem>(Inactive::Include);
  if (!storeItem || !storeItem->GetStoreItem()) return;
  // "HAT" matches an offer named "Red Hat" and also gloves filed under a category "Hats". Tiles
  // are hidden, not removed, so an empty search brings them all back.
  const bool shown = wanted.empty() ||
                     Text::ToUpper(storeItem->GetStoreItemName().View()).find(wanted) != std::string::npos ||
                     SearchForStringInCategories(*storeItem->GetStoreItem(), wanted);
  tile->SetActive(shown);
}

bool StoreItemsController::SearchForStringInCategories(const PlxStoreItem& item, std::string_view upperCaseText) {
  return item.storeThemes.Any([&](const auto& category) {
    // Entries in the list of categories may be null and are then passed over.
    return category && Text::ToUpper(category->name.View()).find(upperCaseText) != std::string::npos;
  });
}

// Has no end of its own and runs until countDownTimer is stopped. The first update comes after a
// second, not at once.
Routine StoreItemsController::CountTimePeriodDown() {
  while (true) {
    co_await Seconds(1);
    UpdateTimer();
  }
}

// One day, two hours, three minutes and four seconds give "1:02:03:04"; without the day it is
// "02:03:04".
String StoreItemsController::FormatRemaining(TimeSpan remaining) {
  if (remaining.Days() >= 1) {
    return String(fmt::format("{}:{:02}:{:02}:{:02}", remaining.Days(), remaining.Hours(), remaining.Minutes(),
                              remaining.Seconds()));
  }
  return String(fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds()));
}

// Passes through three stages, one call a second. With time left it shows the rest; from 0 until
// just before -3 seconds it shows the refreshing text, empties the grid and turns Buy off; at -3
// seconds or later it loads the offers anew.
void StoreItemsController::UpdateTimer() {
  const TimeSpan remaining = itemResetDate.value_or(Clock::Now()) - PibbTime::Time();
  const auto shop = Shop();
  if (remaining <= TimeSpan::FromSeconds(-3)) {
    shop->ClearCaches();
    RemoveTiles();
    // Cleared so that the reloaded list can select its first offer even if that is the one chosen
    // before.
    currentStoreItemId = {};
    if (buyController) buyController->SetInteractable(true);
    // ShowOffers starts a new countdown from the end date of the new list. Left running, this one
    // would ask for the offers again each second until they arrived.
    countDownTimer.Stop();
    DisplayStoreItems({});
  } else if (remaining <= TimeSpan()) {
    if (timerText) timerText->SetText(kRefreshing);
    if (buyController) buyController->SetInteractable(false);
    shop->ClearCaches();
    RemoveTiles();
  } else if (timerText) {
    timerText->SetText(FormatRemaining(remaining));
  }
}

// The first list that is not empty decides what the player sees, in the order items, properties,
// quest objects, pets. The notices at the end go out in each case.
void StoreItemsController::CompleteItemPurchase(const ShopServices::Purchase& result) {
  if (!result.items.IsEmpty()) {
    FlyToDock(result.items.Count());
  } else if (!result.properties.IsEmpty()) {
    if (const auto home = FindInScene<HomeController>(); home && home->PlayerHome())
      home->PlayerHome()->AddProperty(result.properties.First());
    Announce("Congratulations! You can visit your new property using Visit Other Properties button!");
  } else if (!result.questObjects.IsEmpty()) {
    Announce("Congratulations! You succesfully purchased the selected item!");
  } else if (!result.pets.IsEmpty()) {
    const auto pet = result.pets.First();
    if (const auto adoption = FindInScene<AdoptionControllerBase>()) {
      // The general store lingers a moment before the adoption takes over.
      const auto store = FindInParents<StoreController>(Inactive::Include);
      // The pet is handed over after 3 seconds in the general store and without a wait elsewhere.
      HandPetOver(pet, Object(), adoption, store && store->IsZMart() ? 3 : 0);
    } else {
      // With no adoption in this scene, the adoption zone is loaded first and the pet handed over
      // there.
      FetchPetToAdoption(pet, Object());
    }
  }
  if (const auto tile = CurrentTile(); tile && tile->IsRare())
    NotificationService<bool>::Notify(kRareItemPurchased, true);
  if (storeEventScript) storeEventScript->ItemPurchased();
}

void StoreItemsController::FlyToDock(int count) {
  const auto tile = GetObject(currentStoreItemId);
  const auto canvas = SceneObject::Find("Canvas");
  const auto picture = tile ? tile->FindInChildren<RawPicture>() : nullptr;
  if (!picture || !canvas) return;
  const Vector2 size = UiRect::Of(picture->Object())->Size();
  for (int i = 0; i < count; ++i) {
    // The copies hang from the canvas, not the grid, so removing the tiles does not take them
    // along in mid-flight.
    const Weak<SceneObject> copy = Instantiate(picture->Object(), canvas, Keep::World);
    copy->SetAsLastSibling();
    UiRect::Of(copy)->SetSize(size);
    const bool isLast = i == count - 1;
    // Each copy lands 80 further right and takes 0.2 seconds longer: three items go to x -300,
    // -220 and -140 in 0.9, 1.1 and 1.3 seconds. The last one therefore lands last, and only it
    // reports the end.
    Tween::MoveLocal(copy, Vector3(80.0f * static_cast<float>(i) - 300, -350, 0), 0.9f + 0.2f * static_cast<float>(i))
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this, copy, isLast] {
          Destroy(copy);
          if (isLast) OnBuyItemAnimationComplete();
        });
  }
}

void StoreItemsController::OnBuyItemAnimationComplete() {
  if (const auto categories = FindInScene<ItemCategoriesController>()) categories->ShowNewItems();
}

// The buy button calls this when a press or a purchase is over; without a current tile it does
// nothing.
void StoreItemsController::RestoreFocus() {
  if (const auto tile = CurrentTile()) tile->SetSelected();
}

void StoreItemsController::OnDestroy() {
  NodeController::OnDestroy();
  // Does not depend on whether a category was ever opened, so the script may hear of the closing
  // without an opening.
  if (storeEventScript) storeEventScript->StoreClosed();
  // The countdown loops without end and uses this controller, so it must stop with it.
  countDownTimer.Stop();
}

}  // namespace pelluna
