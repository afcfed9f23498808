/*
 * Runs the dock's options: a menu of sort orders and a search field. Typed text becomes one
 * `ItemNameFilter` on top of the categories controller's stack, which later typing updates and
 * clearing takes off again, while a sort order goes straight to `dockItems`. While the menu or the
 * field is open, the object hangs under the canvas and `LateUpdate` keeps it at its place on the
 * dock; once both are closed `UpdateParent` puts it back. `UpdateButtons` derives the buttons'
 * look from `State` and the filter stack, so it has to run after either changes.
 */
#include "world/items/dock/DockSearchController.h"

#include "client/session/AnalyticsUtility.h"
#include "client/shell/hud/ToolTipController.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "core/text/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/pointer/Focus.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemCollectionController.h"
#include "world/items/dock/filters/ItemNameFilter.h"

namespace pelluna {
namespace {

using Self = DockSearchController;

ItemCollectionController::Order OrderFor(Self::Sorting sorting) {
  switch (sorting) {
    case Self::Sorting::ZtoA:
      return [](const ItemStack& a, const ItemStack& b) { return ItemCollectionController::ByName(b, a); };
    case Self::Sorting::Quantity:
      // A negative result puts `a` first, so larger stacks lead: 10 against 3 gives 3 - 10 = -7.
      return [](const ItemStack& a, const ItemStack& b) { return b.Quantity() - a.Quantity(); };
    case Self::Sorting::Recent:
      // What has no date counts as the oldest.
      return [](const ItemStack& a, const ItemStack& b) {
        // A stack is dated by its first item alone, so neither stack may be empty.
        const auto& first = a.items.First()->createDate;
        const auto& second = b.items.First()->createDate;
        return first > second ? -1 : first < second ? 1 : 0;
      };
    default: return ItemCollectionController::ByName;
  }
}

}  // namespace

PELLUNA_COMPONENT(DockSearchController);

void DockSearchController::DockSortButton::Describe(Type<DockSortButton>& type) {
  type.Field("button", &DockSortButton::button).Field("icon", &DockSortButton::icon);
  type.Field("text", &DockSortButton::text).Field("highLight", &DockSortButton::highLight);
}

// Icons and texts share the index `variant`; a list too short to have that index shows nothing.
void DockSearchController::DockSortButton::Show(int variant, bool isInForce) const {
  for (const auto& variants : {icon, text}) {
    for (int index = 0; index < variants.Count(); ++index) variants[index]->SetActive(index == variant);
  }
  if (highLight) highLight->SetActive(isInForce);
}

void DockSearchController::Describe(Type<Self>& type) {
  type.Field("dockItems", &Self::dockItems).Field("searchField", &Self::searchField);
  type.Field("searchInput", &Self::searchInput).Field("container", &Self::container);
  type.Field("hamburgerButton", &Self::hamburgerButton).Field("clearSearchButton", &Self::clearSearchButton);
  type.Field("searchButton", &Self::searchButton).Field("aToZButton", &Self::aToZButton);
  type.Field("zToAButton", &Self::zToAButton).Field("quantityButton", &Self::quantityButton);
  type.Field("recentButton", &Self::recentButton);
  type.Operation("ToggleMenu", &Self::ToggleMenu).Operation("OnMainDeselected", &Self::OnMainDeselected);
  type.Operation("OnSearchClick", &Self::OnSearchClick).Operation("ClearSeachText", &Self::ClearSeachText);
  type.Operation("OnAtoZClick", &Self::OnAtoZClick).Operation("OnZtoAClick", &Self::OnZtoAClick);
  type.Operation("OnQuantityClick", &Self::OnQuantityClick).Operation("OnRecentClick", &Self::OnRecentClick);
}

void DockSearchController::OnCreate() {
  // Has to be known before `ToggleMenu`, whose `UpdateParent` compares against it.
  menuOriginalParent = Object()->Parent();
  if (IsMenuOpen()) ToggleMenu();
  searchField->SetActive(false);
  searchInput->SetTextSilently("");
}

void DockSearchController::Start() {
  categoriesController = FindInScene<ItemCategoriesController>();
  searchInput->onChanged.Add(this, &Self::OnInputChanged);
  searchInput->onBlur.Add(this, &Self::OnInputDeselected);
  UpdateButtons();
}

void DockSearchController::LateUpdate() {
  // Over the interface the menu and the search bar still hang from the dock's corner, which a turned or resized screen
  // moves: kept where the canvas had them, they would part from the dock, or leave the screen.
  if (!menuOriginalParent || Object()->Parent() == menuOriginalParent) return;
  // `slot` is local to the dock, so converting it every frame follows the dock's movement, and the
  // comparison spares a write when nothing moved.
  const Vector3 at = menuOriginalParent->TransformPoint(slot);
  if (Object()->Position() != at) Object()->SetPosition(at);
}

void DockSearchController::OnDestroy() {
  // Set before the filter is cleared, so that clearing leaves the categories controller and the
  // buttons alone during teardown.
  destroying = true;
  ClearItemNameFilter();
}

bool DockSearchController::IsMenuOpen() const { return container->Object()->IsActiveSelf(); }

bool DockSearchController::IsSearchInForce() const {
  // Holding a filter is not enough: once another filter lies on top of it, the search no longer
  // counts as in force.
  return categoriesController && itemNameFilter && categoriesController->StackPeek() == itemNameFilter;
}

void DockSearchController::UpdateParent() {
  const auto parent = IsMenuOpen() || searchField->IsActiveSelf() ? SceneObject::Find("Canvas") : menuOriginalParent;
  if (!parent || parent == Object()->Parent() || Object()->IsBeingDestroyed()) return;
  // Read before the move, while the local position is still relative to the dock.
  if (Object()->Parent() == menuOriginalParent) slot = Object()->LocalPosition();
  Object()->SetParent(parent);
  // The dock may have slid meanwhile.
  if (parent == menuOriginalParent) UiRect::Of(Object())->SetAnchoredPosition({});
}

void DockSearchController::ToggleMenu() {
  // Switched first, because `UpdateParent` and the branches below read the new state.
  container->Object()->SetActive(!IsMenuOpen());
  UpdateParent();
  if (IsMenuOpen()) {
    container->TakeFocus();
    UpdateButtons();
    AnalyticsUtility::OnClick("Open", "DockOptions");
  } else if (const auto tooltips = SingletonRegistry::Lookup<ToolTipController>()) {
    tooltips->CancelToolTip();
  }
}

void DockSearchController::OnMainDeselected() {
  // A press on one of the menu's own buttons takes the focus too, and must get as far as its click.
  CallAfter(0, [this] {
    // The menu may have closed since the call was queued, and toggling would open it again.
    if (!IsMenuOpen()) return;
    const auto focused = Focus::Current();
    // Taking the focus back lets a later press outside the menu deselect it again.
    if (focused && focused->IsInside(Object())) return container->TakeFocus();
    ToggleMenu();
  });
}

void DockSearchController::UpdateButtons() {
  const bool isSearching = IsSearchInForce();
  if (IsMenuOpen()) {
    using enum Sorting;
    searchButton.Show(0, isSearching);
    // The first argument picks the variant, false for 0 and true for 1, and the second the
    // highlight. Under `ZtoA` this button shows variant 1 unlit, while the next shows variant 0
    // lit.
    aToZButton.Show(State == ZtoA, State == AtoZ);
    zToAButton.Show(State == AtoZ, State == ZtoA);
    quantityButton.Show(State == QuantityReverse, State == Quantity || State == QuantityReverse);
    recentButton.Show(State == RecentReverse, State == Recent || State == RecentReverse);
  }
  clearSearchButton->SetActive(isSearching);
  hamburgerButton->SetActive(!isSearching);
}

void DockSearchController::OnSearchClick() {
  if (searchField->IsActiveSelf()) return;
  // Activated before the menu closes, so `UpdateParent` still finds something open and leaves the
  // object on the canvas.
  searchField->SetActive(true);
  UpdateParent();
  if (IsMenuOpen()) ToggleMenu();
  searchInput->TakeFocus();
  searchInput->SetTextSilently(searchText);
  AnalyticsUtility::OnClick("Search", "DockOptions");
}

void DockSearchController::OnInputChanged(String value) {
  if (Text::IsBlank(value)) return ClearItemNameFilter();
  searchText = value;
  if (!categoriesController) return;
  // Changing the filter in place keeps a single name filter on the stack, however many letters are
  // typed.
  if (itemNameFilter) {
    itemNameFilter->SetFilterText(value);
    return categoriesController->Refresh();
  }
  // Peeked before the push, so the new filter receives the one that was on top until now.
  itemNameFilter = New<ItemNameFilter>(value, categoriesController->StackPeek());
  itemNameFilter->onRemoved.Add(this, &Self::ClearItemNameFilter);
  categoriesController->AddCategoriesFilter(itemNameFilter);
  UpdateButtons();
}

void DockSearchController::OnInputDeselected() {
  if (destroying || Object()->IsBeingDestroyed()) return;
  if (searchField->IsActiveSelf()) {
    searchField->SetActive(false);
    // Reported when the field closes rather than at each letter, and not again while the text
    // stays the same.
    if (!searchText.IsEmpty() && searchText != lastAnalyticsSearchText) {
      lastAnalyticsSearchText = searchText;
      AnalyticsUtility::OnClick(searchText, "DockSearch");
    }
  }
  UpdateParent();
}

void DockSearchController::ClearSeachText() {
  if (searchInput->Text().IsEmpty()) return;
  searchText = "";
  // The filter goes by way of `OnInputChanged`, which takes blank text as a request to clear.
  searchInput->SetText("");
  AnalyticsUtility::OnClick("ClearSearch", "DockOptions");
}

void DockSearchController::ClearItemNameFilter() {
  if (itemNameFilter) {
    // Unhooked first, so that taking the filter off the stack cannot call back into this method.
    itemNameFilter->onRemoved.RemoveAll(this);
    // Restoring while another filter is on top would remove that one instead.
    if (!destroying && IsSearchInForce()) categoriesController->RestorePreviousFilter(false);
    itemNameFilter = nullptr;
  }
  searchText = "";
  if (!destroying) UpdateButtons();
}

void DockSearchController::SortBy(Sorting order) {
  if (State == order) return;
  dockItems->SetSorting(OrderFor(order), {}, true);
  // Updated before `UpdateButtons`, which reads it to choose variants and highlights.
  State = order;
  UpdateButtons();
  AnalyticsUtility::OnClick(String(EnumName(order)), "DockSorting");
}

}  // namespace pelluna
