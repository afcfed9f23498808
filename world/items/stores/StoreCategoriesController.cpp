/*
 * Builds a store's category bar from the list the CMS service returns and decides which grid shows
 * the chosen subcategory. Initialize, SetActivePath and OnEnable request that list and pass it to
 * StoreCategoriesHandler, which makes the main buttons and picks the defaults. DisplaySubCategory
 * then inserts the open category's subcategory buttons, and SetActiveSubCategory selects one and
 * fills the grid. Buttons are kept in the object collection under their category's oid, while
 * requestCount and activeMainCategoryId tell late answers from current ones.
 */
#include "world/items/stores/StoreCategoriesController.h"

#include <algorithm>

#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "world/items/stores/StoreCategory.h"
#include "world/items/stores/StoreItemsController.h"

namespace pelluna {
namespace {

constexpr const char* kCategoryButton = "UI/Controls/StoreCategory";
constexpr const char* kSubcategoryButton = "UI/Controls/StoreSubcategory";

bool IsMain(const Ref<PlxStoreTheme>& category) { return !category->parentStoreThemeId; }

}  // namespace

PELLUNA_COMPONENT(StoreCategoriesController);

void StoreCategoriesController::Describe(Type<StoreCategoriesController>& type) {
  using Self = StoreCategoriesController;
  type.Field("controller", &Self::controller).Field("mainView", &Self::mainView);
  type.Field("alternativeView", &Self::alternativeView).Field("selectedItemPanel", &Self::selectedItemPanel);
}

Promise<StoreCategoriesController::Categories> StoreCategoriesController::RequestCategories() const {
  return GetSessionContext()->GetService<CMSServices>()->GetStoreCategories(Id());
}

void StoreCategoriesController::Initialize(PlxOID parentId, const String& defaultCategoryName,
                                           const String& defaultSubcategoryName, const String& defaultStoreItemName) {
  SetId(parentId);
  // If a second request starts as 2 while 1 is pending, the answer to 1 no longer matches
  // requestCount and is dropped.
  const int request = ++requestCount;
  RequestCategories()
      .Done(this,
            [=, this](const Categories& categories) {
              if (request == requestCount)
                StoreCategoriesHandler(categories, defaultCategoryName, defaultSubcategoryName, defaultStoreItemName);
            })
      .Fail(this, [this, request] { ShowRefusal(request); });
}

void StoreCategoriesController::ShowRefusal(int request) {
  if (request != requestCount || !Object()) return;
  if (controller) controller->ShowRefused(GetObjectsCount() > 0);
}

void StoreCategoriesController::SetActivePath(const Ref<PlxStoreTheme>& activeCategory,
                                              const String& activeSubcategoryName, const String& activeStoreItemName) {
  if (!activeCategory) return;
  const int request = ++requestCount;
  RequestCategories()
      .Done(this,
            [=, this](const Categories& categories) {
              if (request == requestCount)
                StoreCategoriesHandler(categories, activeCategory->name, activeSubcategoryName, activeStoreItemName);
            })
      .Fail(this, [this, request] { ShowRefusal(request); });
}

Weak<SceneObject> StoreCategoriesController::MakeButton(const Ref<Template>& button,
                                                        const Ref<PlxStoreTheme>& category) {
  const Weak<SceneObject> made = Instantiate(button, Object(), Keep::Local);
  if (const auto label = made->FindInChildren<Label>(Inactive::Include)) label->SetText(category->name);
  made->SetName(category->oid.ToString());
  return made;
}

void StoreCategoriesController::StoreCategoriesHandler(Categories categories, const String& defaultCategoryName,
                                                       const String& defaultSubcategoryName,
                                                       const String& defaultStoreItemName) {
  const Ref<Template> button = Resources::Load<Template>(kCategoryButton);
  categories =
      categories ? categories.Where([](const auto& each) { return static_cast<bool>(each); }) : Categories::Create();
  // With the lowest ordinal first, new buttons are made in display order and an empty default name
  // opens the first main category: of ordinals 3, 1 and 2 it opens 1.
  std::sort(categories.begin(), categories.end(), [](const auto& a, const auto& b) { return a->ordinal < b->ordinal; });
  for (const auto& category : categories) {
    // A later answer keeps the buttons the bar already has, so this handler can run again without
    // doubling them.
    if (!IsMain(category) || HaveObject(category->oid)) continue;
    const auto made = MakeButton(button, category);
    if (const auto data = made->FindInChildren<StoreCategory>(Inactive::Include)) data->SetData(category);
    AddObject(category->oid, made);
    // Hidden, yet still in the collection, so such a category can be opened as the default without
    // being offered as a button.
    if (category->name.Contains("Default")) made->SetActive(false);
  }
  // A name that matches no main category yields null, and the bar then opens nothing; there is no
  // fallback to the first.
  defaultCategory = categories.Find([&](const auto& each) {
    return IsMain(each) && (defaultCategoryName.IsEmpty() || each->name == defaultCategoryName);
  });
  defaultSubcategory = defaultCategory ? categories.Find([&](const auto& each) {
    return each->parentStoreThemeId == defaultCategory->oid &&
           (defaultSubcategoryName.IsEmpty() || each->name == defaultSubcategoryName);
  })
                                       : nullptr;
  // Must come before the id changes: RemoveSubCategories picks the buttons to drop by
  // activeMainCategoryId.
  RemoveSubCategories();
  activeMainCategoryId = defaultCategory ? defaultCategory->oid : PlxOID();
  // Without a main category to open there is nothing to show.
  if (!defaultCategory) return;
  // Selecting waits for the buttons, which SetActiveSubCategory looks up by oid.
  // defaultSubcategory is read when that is done, since DisplaySubCategory may fill it in.
  DisplaySubCategory().Done(
      this, [this, defaultStoreItemName] { SetActiveSubCategory(defaultSubcategory, defaultStoreItemName); });
}

Promise<> StoreCategoriesController::DisplaySubCategory() {
  const PlxOID mainId = activeMainCategoryId;
  Categories categories = co_await RequestCategories();
  // Another main category may have been opened during the wait, and this answer must not add
  // buttons for the former one.
  if (!Object() || mainId != activeMainCategoryId) co_return;
  // Despite the name this holds main categories too, so whoever reads it has to filter by
  // parentStoreThemeId.
  currentSubCategories =
      categories ? categories.Where([](const auto& each) { return static_cast<bool>(each); }) : Categories::Create();
  // Equal ordinals fall back to the name: Beds 2, Tables 1 and Art 2 become Tables, Art, Beds.
  std::sort(currentSubCategories.begin(), currentSubCategories.end(), [](const auto& a, const auto& b) {
    if (a->ordinal != b->ordinal) return a->ordinal < b->ordinal;
    return Text::CompareAlphabetically(a->name.View(), b->name.View()) < 0;
  });
  const Ref<Template> button = Resources::Load<Template>(kSubcategoryButton);
  const auto main = GetObject(mainId);
  // Subcategories go right after their main button: with it at index 3 they take 4, 5 and so on.
  // Without that button, 6 children give position 5, and the first new one lands at 6, the end.
  int position = main ? main->SiblingIndex() : Object()->ChildCount() - 1;
  for (const auto& category : currentSubCategories) {
    if (category->parentStoreThemeId != mainId || HaveObject(category->oid)) continue;
    // Still null after a name that was not found or after SetActiveCategory; the first subcategory
    // added here then becomes the default.
    if (!defaultSubcategory) defaultSubcategory = category;
    const auto made = MakeButton(button, category);
    if (const auto data = made->FindInChildren<StoreSubcategory>(Inactive::Include)) data->SetData(category);
    made->SetSiblingIndex(++position);
    AddObject(category->oid, made);
    if (category->name.Contains("Default")) made->SetActive(false);
  }
  OnCategorySetupComplete.Raise();
}

// The result says whether a button really went, which is how SetActiveCategory tells an open
// category from one already closed.
bool StoreCategoriesController::RemoveSubCategories() {
  bool removed = false;
  for (const auto& category : currentSubCategories) {
    if (category->parentStoreThemeId == activeMainCategoryId && RemoveObject(category->oid)) removed = true;
  }
  return removed;
}

void StoreCategoriesController::SetActiveCategory(const Ref<PlxStoreTheme>& category) {
  if (!category) return;
  // Pressing the open category closes it.
  if (category->oid == activeMainCategoryId && RemoveSubCategories()) return;
  RemoveSubCategories();
  activeMainCategoryId = category->oid;
  // Dropped so that DisplaySubCategory picks the new category's first subcategory instead of
  // keeping one of the former category.
  defaultSubcategory = nullptr;
  DisplaySubCategory().Done(this, [this] { SetActiveSubCategory(defaultSubcategory, {}); });
}

// Moves the selection to another subcategory, then picks the view: an ordinal of 31 or more opens
// the alternative view if there is one, 30 or less the main view. A null subcategory is allowed
// and goes to the main view.
void StoreCategoriesController::SetActiveSubCategory(const Ref<PlxStoreTheme>& subcategory,
                                                     const String& defaultStoreItemName) {
  const auto buttonOf = [this](const Ref<PlxStoreTheme>& category) -> Weak<Button> {
    const auto made = category ? GetObject(category->oid) : nullptr;
    return made ? made->FindInChildren<Button>(Inactive::Include) : nullptr;
  };
  // The former button is enabled again before activeSubCategory is overwritten, because it is
  // found through that field. It may be gone already.
  if (const auto shown = buttonOf(activeSubCategory)) shown->SetInteractable(true);
  activeSubCategory = subcategory;
  if (const auto chosen = buttonOf(subcategory)) chosen->SetInteractable(false);

  // A main category without subcategories shows none: the grid is emptied rather than left with another's offers.
  if (subcategory && subcategory->ordinal >= 31 && alternativeView) {
    const auto alternative = alternativeView->FindInChildren<StoreItemsController>(Inactive::Include);
    // The grid that loses its turn is emptied before the switch, unless it is the one about to be
    // used.
    if (currentController && currentController != alternative) currentController->SetCurrentCategory(Id(), nullptr, {});
    alternativeView->SetActive(true);
    if (mainView) mainView->SetActive(false);
    if (selectedItemPanel) selectedItemPanel->SetActive(false);
    currentController = alternative;
  } else {
    if (currentController && currentController != controller) currentController->SetCurrentCategory(Id(), nullptr, {});
    currentController = controller;
    if (mainView) {
      mainView->SetActive(true);
      if (selectedItemPanel) selectedItemPanel->SetActive(true);
      if (alternativeView) alternativeView->SetActive(false);
      if (const auto grid = mainView->FindInChildren<StoreItemsController>(Inactive::Include)) controller = grid;
      currentController = controller;
    }
  }
  if (currentController) currentController->SetCurrentCategory(Id(), activeSubCategory, defaultStoreItemName);
}

// The general store hides its shelves behind its sell panel, and its way back shows them again: the bar comes back
// with the categories that were open, rather than empty, which would leave the player no other shelf to choose.
void StoreCategoriesController::OnEnable() {
  NodeController::OnEnable();
  // The exchange resets the flag even when there is no id, so one hiding leads to at most one
  // rebuild. A bar that was not hidden before leaves the work to Initialize.
  if (!std::exchange(cleared, false) || !Id()) return;
  const PlxOID mainId = activeMainCategoryId;
  const Ref<PlxStoreTheme> shown = activeSubCategory;
  const int request = ++requestCount;
  RequestCategories()
      .Done(this,
            [=, this](const Categories& categories) {
              if (request != requestCount) return;
              const auto main =
                  categories ? categories.Find([&](const auto& each) { return each && each->oid == mainId; }) : nullptr;
              // The old subcategory is reopened if it still belongs to the old main category;
              // otherwise the empty name picks the first one. A main category that has left the
              // list falls back to the first in the same way.
              const bool isUnderMain = main && shown && shown->parentStoreThemeId == mainId;
              StoreCategoriesHandler(categories, main ? main->name : String(), isUnderMain ? shown->name : String(),
                                     {});
            })
      .Fail(this, [this, request] { ShowRefusal(request); });
}

void StoreCategoriesController::OnDisable() {
  ClearObjectCollection();
  // A bar being destroyed will not show again, so there is nothing to rebuild for it.
  if (!Object()->IsBeingDestroyed()) cleared = true;
  NodeController::OnDisable();
}

}  // namespace pelluna
