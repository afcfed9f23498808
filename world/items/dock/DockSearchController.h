#pragma once

#include "core/text/Enum.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Control;
class InputField;
class ItemCategoriesController;
class ItemCollectionController;
class ItemNameFilter;

/// The dock's options menu: a search by name and four sort orders.
class DockSearchController : public BaseController {
 public:
  PELLUNA_ENUM(Sorting, None, AtoZ, ZtoA, Quantity, QuantityReverse, Recent, RecentReverse);

  /// An entry of the menu.
  struct DockSortButton {
    static void Describe(Type<DockSortButton>& type);
    void Show(int variant, bool isInForce) const;

    Weak<Control> button;
    /// One of each for every variant.
    List<Weak<SceneObject>> icon;
    List<Weak<SceneObject>> text;
    Weak<SceneObject> highLight;
  };

  static void Describe(Type<DockSearchController>& type);

  void ToggleMenu();
  void OnMainDeselected();
  void OnSearchClick();
  void ClearSeachText();
  void OnInputChanged(String value);
  void OnInputDeselected();
  void OnAtoZClick() { SortBy(Sorting::AtoZ); }
  void OnZtoAClick() { SortBy(Sorting::ZtoA); }
  void OnQuantityClick() { SortBy(Sorting::Quantity); }
  void OnRecentClick() { SortBy(Sorting::Recent); }
  void UpdateButtons();
  void ClearItemNameFilter();

  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool IsMenuOpen() const;
  bool IsSearchInForce() const;
  void SortBy(Sorting order);
  /// Lies over the whole interface while the menu or the search bar shows.
  void UpdateParent();

  Weak<ItemCollectionController> dockItems;
  Weak<SceneObject> searchField;
  Weak<InputField> searchInput;
  Weak<Control> container;
  Weak<SceneObject> hamburgerButton;
  Weak<SceneObject> clearSearchButton;
  DockSortButton searchButton;
  DockSortButton aToZButton;
  DockSortButton zToAButton;
  DockSortButton quantityButton;
  DockSortButton recentButton;
  Sorting State = Sorting::AtoZ;
  Weak<SceneObject> menuOriginalParent;
  /// Where it stands in its original parent, which it keeps to while it lies over the interface.
  Vector3 slot;
  String searchText = "";
  String lastAnalyticsSearchText;
  bool destroying = false;
  Weak<ItemCategoriesController> categoriesController;
  Ref<ItemNameFilter> itemNameFilter;
};

}  // namespace pelluna
