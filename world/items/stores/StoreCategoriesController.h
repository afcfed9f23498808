#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "core/object/Event.h"
#include "world/items/stores/IStoreView.h"

namespace pelluna {

class PlxStoreTheme;
class StoreItemsController;
class Template;

/// The category bar of a store: its main categories, the subcategories of the open one below it, and the grid that
/// shows the subcategory on show.
class StoreCategoriesController : public NodeController, public IStoreView {
 public:
  using Categories = List<Ref<PlxStoreTheme>>;

  static void Describe(Type<StoreCategoriesController>& type);

  void Initialize(PlxOID parentId, const String& defaultCategoryName, const String& defaultSubcategoryName,
                  const String& defaultStoreItemName) override;
  void SetActivePath(const Ref<PlxStoreTheme>& activeCategory, const String& activeSubcategoryName,
                     const String& activeStoreItemName);
  void SetActiveCategory(const Ref<PlxStoreTheme>& category);
  void SetActiveSubCategory(const Ref<PlxStoreTheme>& subcategory, const String& defaultStoreItemName);
  void StoreCategoriesHandler(Categories categories, const String& defaultCategoryName,
                              const String& defaultSubcategoryName, const String& defaultStoreItemName);
  Promise<> DisplaySubCategory();
  bool RemoveSubCategories();

  Weak<StoreItemsController> CurrentController() const { return currentController; }
  PlxOID ActiveMainCategoryId() const { return activeMainCategoryId; }
  const Ref<PlxStoreTheme>& ActiveSubCategory() const { return activeSubCategory; }

  void OnEnable() override;
  void OnDisable() override;

  Event<> OnCategorySetupComplete;

 private:
  Promise<Categories> RequestCategories() const;
  /// A bar whose categories the server would not list leaves the store empty: the grid says so instead, while that
  /// request is the latest.
  void ShowRefusal(int request);
  Weak<SceneObject> MakeButton(const Ref<Template>& button, const Ref<PlxStoreTheme>& category);

  Weak<StoreItemsController> controller;
  Weak<SceneObject> mainView;
  Weak<SceneObject> alternativeView;
  Weak<SceneObject> selectedItemPanel;
  Weak<StoreItemsController> currentController;
  Categories currentSubCategories = Categories::Create();
  Ref<PlxStoreTheme> defaultCategory;
  Ref<PlxStoreTheme> defaultSubcategory;
  PlxOID activeMainCategoryId;
  Ref<PlxStoreTheme> activeSubCategory;
  /// Counts the requests, so that only the latest answer arranges the buttons.
  int requestCount = 0;
  /// Whether hiding the bar took its buttons, which it makes again when it shows.
  bool cleared = false;
};

}  // namespace pelluna
