#pragma once

#include <optional>

#include "client/services/items/ShopServices.h"
#include "client/shell/nodes/NodeController.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace pelluna {

class BaseStoreEventScript;
class InputField;
class Label;
class PlxAssetContainer;
class PlxStoreTheme;
class RenderDisplayItem;
class StoreItem;
class StoreItemBuyController;
class StoreItemFavouritesController;
class Template;
class Texture;

/// The grid of one store category: a tile for each offer, the selected offer's details, a search, the countdown of a
/// store whose offers change, and what follows a purchase.
class StoreItemsController : public NodeController {
 public:
  using Offers = List<Ref<PlxStoreItem>>;

  /// Where the countdown shows that the offers are being changed.
  static constexpr const char* kRefreshing = "Refreshing";

  static void Describe(Type<StoreItemsController>& type);

  void SetCurrentCategory(PlxOID storeId, const Ref<PlxStoreTheme>& category, const String& defaultItemName);
  void DisplayStoreItems(const String& defaultItemName);
  /// Says, in place of the offers, that the store could not have them, as when the server would not list its
  /// categories; false when the bar holds no category to choose instead.
  void ShowRefused(bool barHoldsCategories);
  void SetCurrentStoreItem(const Ref<PlxStoreItem>& item);
  void CompleteItemPurchase(const ShopServices::Purchase& result);
  void RestoreFocus();
  void AllowedItems(const List<PlxOID>& ids) { allowedItems = ids; }
  Promise<Ref<PlxStoreItem>> SortItemsByName(Offers list);
  Ref<PlxStoreItem> SortItemsByCurrencyPair(const Offers& list);
  Promise<Offers> AddItemRow(Offers list);
  Weak<SceneObject> AddStoreItem(const Ref<PlxStoreItem>& item, const Ref<Template>& tile,
                                 const Ref<Texture>& currencyTexture);
  void DisplayDetails(const Ref<PlxAssetContainer>& container);
  void SearchFilter();
  static bool SearchForStringInCategories(const PlxStoreItem& item, std::string_view upperCaseText);
  Routine CountTimePeriodDown();
  void UpdateTimer();
  void OnBuyItemAnimationComplete();

  PlxOID StoreId() const { return storeId; }
  PlxOID CurrentStoreItemId() const { return currentStoreItemId; }
  Weak<StoreItem> CurrentTile() const;
  Weak<StoreItemBuyController> BuyController() const { return buyController; }
  /// The text that a remaining time shows: hours, minutes and seconds, with days in front from one day on.
  static String FormatRemaining(TimeSpan remaining);

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowOffers(const Offers& offers, const String& defaultItemName, int load);
  void ShowRefusal(int load);
  void RemoveTiles();
  /// Leaves no offer chosen: neither its words nor its Buy button stay for an offer that is not on show.
  void ClearSelection();
  /// Shows the tile only when its offer answers the search text, which is upper-cased.
  void FilterTile(const Weak<SceneObject>& tile, std::string_view wanted);
  void FlyToDock(int count);
  Routine HandOverPet(Ref<PlxPlayerAvatar> pet);
  Routine RevealCurrentTile();
  /// Scrolls the view that the chosen offer's words stand in, when they stand in one, back to its top.
  void ShowDetailsFromTheTop();

  bool disableStore = false;
  String storeItemControlPath = "UI/Controls/StoreItem";
  Weak<StoreItemBuyController> buyController;
  Weak<RenderDisplayItem> itemPanelDisplay;
  Weak<Label> ItemPanelName;
  Weak<Label> ItemPanelDescription;
  Weak<Label> FunctionalSummary;
  Weak<InputField> SearchField;
  Weak<SceneObject> RegularPricePanel;
  Weak<Label> RegularPriceText;
  Weak<SceneObject> DiscountedPricePanel;
  Weak<StoreItemFavouritesController> favouritesController;
  Weak<Label> timerText;
  /// Says that the offers could not be had, where they would be.
  Weak<SceneObject> refusedNotice;
  /// Says the same where the bar holds no category either, as when the categories were refused; the refusal notice
  /// serves when it is absent.
  Weak<SceneObject> emptyBarNotice;
  Weak<BaseStoreEventScript> storeEventScript;
  bool requiresCaching = true;
  PlxOID storeId;
  PlxOID currentStoreItemId;
  bool isNewCategory = false;
  List<PlxOID> allowedItems = List<PlxOID>::Create();
  RoutineHandle countDownTimer;
  std::optional<DateTime> itemResetDate;
  bool initialized = false;
  /// Counts the loads, so that an answer for a category that is no longer on show is dropped.
  int loadCount = 0;
  /// The display that the selected offer's descriptor is for.
  int detailsCount = 0;
};

}  // namespace pelluna
