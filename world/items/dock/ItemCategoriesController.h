#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

#include "client/shell/nodes/NodeController.h"
#include "world/items/dock/filters/ItemCategoriesFilter.h"

namespace pelluna {

class Image;
class ItemCollectionController;
class Toggle;

/// The dock's category bar, and the stack of filters that screens push to narrow the dock. The top one is in force.
class ItemCategoriesController : public NodeController {
 public:
  using Filter = Ref<ItemCategoriesFilter>;

  static constexpr PlxOID NewItemsItemcategory{0, 0, 0, 0};
  static constexpr PlxOID RecipeItemCategory{0, 0, 0, 1};
  static constexpr PlxOID SearchItemCategory{0, 0, 0, 2};
  static constexpr PlxOID FoodItemCategory{4, 5, 0, 9220416};

  static void Describe(Type<ItemCategoriesController>& type);
  /// Whether it is one of the three that the server does not know.
  static bool IsSpecial(PlxOID id) {
    return id == NewItemsItemcategory || id == RecipeItemCategory || id == SearchItemCategory;
  }

  Filter StackPeek() const { return filterStack.LastOrDefault(); }
  /// A search that is on top stays there and narrows the new filter, if that allows it.
  void AddCategoriesFilter(Filter filter);
  /// With a search on top, `skipOverridden` removes the filter that it narrows as well.
  void RestorePreviousFilter(bool skipOverridden);
  /// Takes off the filter that a screen pushed, wherever it is: a screen that closes while another one's filter is on
  /// top leaves that one in force. On top, or under the search that narrows it, it goes as
  /// `RestorePreviousFilter(true)`.
  void RemoveCategoriesFilter(const Filter& filter);
  bool ContainsFilter(const Filter& filter) const { return filterStack.Contains(filter); }
  /// Whether the filter in force is of exactly this class.
  bool CheckFilter(const std::type_info& filterType) const;
  void Refresh(bool refreshCategories = true);

  void SetActiveCategory(PlxOID categoryId);
  /// Turns to the new items, once no tile is held: the drag of one would go with it. While a category is chosen and the
  /// filter in force shows none of the new items, it stays.
  void ShowNewItems();
  void SetActiveCategoryClick(PlxOID categoryId);

  void OnFilterHeirloomItems(bool active);
  void RestoreDock(Weak<SceneObject>);

  void OnEnable() override;
  void Start() override;

 private:
  /// A category to select, and the filter whose items it shows.
  struct Choice {
    PlxOID id;
    Filter shownBy;
  };

  void ApplyTopFilter();
  /// Runs `then` once the filter in force knows its categories: at once for a small inventory, and for a large one
  /// after a walk over several frames, which a newer filter ends, or a refresh of one whose settings changed.
  void WhenFilterPrepared(std::function<void()> then);
  Routine PrepareOverFrames(Filter filter);
  void EndFilterPass();
  void StopFilterPass();
  void RebuildButtons(ItemCategoriesFilter::Categories categories, const Filter& shownBy);
  void Choose(const Choice& choice);
  void AddRoot(const Ref<PlxItemCategory>& root, const ItemCategoriesFilter::Categories& categories);
  Weak<SceneObject> AddButton(const char* path, const Ref<PlxItemCategory>& category,
                              const Weak<SceneObject>& container);
  void MarkSelection(PlxOID categoryId);
  void UpdateDockColor();
  Routine FadeTo(Color target);
  void Tint(Color color);
  Promise<> RefreshWhenLoaded();
  void OnNewItem(Ref<PlxPlayerItem>, bool refresh);
  bool HoldsATile() const;
  bool ShowsANewItem() const;
  /// Whether the item is the first of a category that the dock's tabs show only once it holds something.
  bool LacksATabFor(const Ref<PlxPlayerItem>& owned) const;
  Routine ShowNewItemsWhenLetGo();

  Weak<ItemCollectionController> itemController;
  Weak<SceneObject> newItems;
  Weak<SceneObject> recipeFilter;
  Weak<SceneObject> searchFilter;
  Weak<Image> dockContainer;
  Weak<Toggle> heirloomToggle;
  RoutineHandle colorFade;
  RoutineHandle newItemsWait;
  RoutineHandle filterPass;
  /// Whose categories the walk works out: the filter in force, or the last one, removed meanwhile.
  Filter passFilter;
  /// What follows the walk under way.
  std::function<void()> afterPass;
  /// Pushed while its buttons wait for the walk, and not yet told that it is on top.
  Filter addedLate;
  /// Chosen while the walk is under way, to follow the buttons that it brings.
  std::optional<Choice> chosenDuringPass;
  /// A refresh came while the walk was under way: another walk follows this one.
  bool refreshAfterPass = false;
  /// Chosen before that refresh, to come between the two.
  std::optional<Choice> chosenBeforeRefresh;
  /// Another walk follows: the list keeps what it shows of the same filter and category until the last one.
  bool listWaits = false;
  List<Filter> filterStack;
  PlxOID defaultCategory;
  PlxOID currentCategoryId;
  Filter currentFilter;
  Weak<SceneObject> sendToHeirloomUI;
};

}  // namespace pelluna
