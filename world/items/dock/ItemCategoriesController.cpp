#include "world/items/dock/ItemCategoriesController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dragging/DragHandlerCore.h"
#include "core/text/Text.h"
#include "core/time/WorkClock.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/items/dock/ItemCategory.h"
#include "world/items/dock/ItemCollectionController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/items/dock/filters/ItemNameFilter.h"

namespace pelluna {
namespace {

using Self = ItemCategoriesController;

constexpr float kFadeStep = 0.1f;
constexpr float kNewItemDelay = 1;

int ByOrdinalAndName(const Ref<PlxItemCategory>& a, const Ref<PlxItemCategory>& b) {
  if (a->ordinal != b->ordinal) return a->ordinal < b->ordinal ? -1 : 1;
  return Text::CompareAlphabetically(a->name, b->name);
}

/// A filter's walk that finds every category soon ends in the call that asks for it; a longer one goes on in the
/// frames that follow.
constexpr auto kWalkAtOnce = std::chrono::microseconds(500);

/// The filter's walk shares the frame's time for the dock's lists, and has at least half of it.
std::chrono::steady_clock::time_point PassEnd() {
  return std::max(NonDockItemCollectionController::SliceEnd(),
                  WorkClock::Now() + NonDockItemCollectionController::SliceTime / 2);
}

bool AreAlike(Color a, Color b) {
  const auto square = [](float value) { return value * value; };
  return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < 1e-10f;
}

Color StepTowards(Color from, Color to) {
  const auto step = [](float a, float b) { return a + (b - a) * kFadeStep; };
  return {step(from.r, to.r), step(from.g, to.g), step(from.b, to.b), step(from.a, to.a)};
}

}  // namespace

PELLUNA_COMPONENT(ItemCategoriesController);

void ItemCategoriesController::Describe(Type<Self>& type) {
  type.Field("itemController", &Self::itemController).Field("newItems", &Self::newItems);
  type.Field("recipeFilter", &Self::recipeFilter).Field("searchFilter", &Self::searchFilter);
  type.Field("dockContainer", &Self::dockContainer).Field("heirloomToggle", &Self::heirloomToggle);
  type.Operation("OnFilterHeirloomItems", &Self::OnFilterHeirloomItems);
}

void ItemCategoriesController::Start() {
  const auto dock = GetSessionContext() ? GetSessionContext()->GetService<DockServices>() : nullptr;
  if (!dock) return;
  dock->OnAddNewObject.Add(this, &Self::OnNewItem);
  if (!dock->IsInitialized() || DockServices::GetItemCategoriesImmediate().IsNone()) RefreshWhenLoaded();
}

Promise<> ItemCategoriesController::RefreshWhenLoaded() {
  const auto dock = GetSessionContext()->GetService<DockServices>();
  co_await dock->GetItemCategories();
  co_await dock->GetInventory();
  if (Object()) Refresh();
}

void ItemCategoriesController::AddCategoriesFilter(Filter filter) {
  if (!filter) return;
  StopFilterPass();
  if (const auto overrider = StackPeek().As<OverriderFilter>()) {
    filterStack.RemoveLast();
    if (overrider->BaseFilter()) filterStack.Add(overrider->BaseFilter());
    overrider->SetBaseFilter(filter);
    if (overrider->PersistOnAdd()) {
      filter = overrider;
    } else {
      overrider->OnRemoved();
    }
  }
  // Also when a search was on top: its base is back there by now.
  const auto pushedOverrider = filter.As<OverriderFilter>();
  if (pushedOverrider && StackPeek() && !StackPeek().As<OverriderFilter>() &&
      pushedOverrider->BaseFilter() == StackPeek()) {
    filterStack.RemoveLast();
  }
  filterStack.Add(filter);
  ApplyTopFilter();
  // It hears that it is on top once its buttons are there, as it would at once with a small inventory.
  if (filterPass) {
    addedLate = filter;
  } else {
    filter->OnAdded();
  }
}

void ItemCategoriesController::RestorePreviousFilter(bool skipOverridden) {
  if (recipeFilter) recipeFilter->SetActive(false);
  if (filterStack.IsEmpty()) return;
  const Filter removed = filterStack.RemoveLast();
  const auto overrider = removed.As<OverriderFilter>();
  if (overrider && !skipOverridden && overrider->BaseFilter()) filterStack.Add(overrider->BaseFilter());
  // The last filter leaves the buttons and the list that it shows, and so those that its walk is still to bring.
  if (!filterStack.IsEmpty() || Object()->IsBeingDestroyed()) StopFilterPass();
  if (const Filter added = std::exchange(addedLate, nullptr)) added->OnAdded();
  removed->OnRemoved();
  ApplyTopFilter();
}

void ItemCategoriesController::RemoveCategoriesFilter(const Filter& filter) {
  if (!filter) return;
  const Filter top = StackPeek();
  const auto overrider = top.As<OverriderFilter>();
  if (top == filter || (overrider && overrider->BaseFilter() == filter)) return RestorePreviousFilter(true);
  // Below the top: the filter in force stays, and so do its buttons and list. One that a search dropped is gone
  // already.
  if (!filterStack.Contains(filter)) return;
  filterStack.Remove(filter);
  filter->OnRemoved();
}

bool ItemCategoriesController::CheckFilter(const std::type_info& filterType) const {
  const ItemCategoriesFilter* filter = currentFilter.Get();
  return filter && typeid(*filter) == filterType;
}

void ItemCategoriesController::ApplyTopFilter() {
  currentFilter = StackPeek();
  if (!currentFilter) return;
  StopFilterPass();
  // Screens remove their filters even while the place is being taken down.
  if (Object()->IsBeingDestroyed()) return;
  const bool isSearch = static_cast<bool>(currentFilter.As<ItemNameFilter>());
  if (searchFilter) searchFilter->SetActive(isSearch);
  if (newItems) newItems->SetActive(!isSearch);
  WhenFilterPrepared([this, filter = currentFilter] { RebuildButtons(filter->GetItemCategories(), filter); });
  UpdateDockColor();
}

void ItemCategoriesController::Refresh(bool refreshCategories) {
  if (!currentFilter) return;
  if (!refreshCategories) return itemController->DisplayItems(currentFilter, currentCategoryId, {}, true);
  // A walk that is on its way over the inventory as it was ends and shows what it found, and then the walk of this
  // refresh begins: were each refresh to start it over, items that keep coming would hold the buttons back.
  if (filterPass && passFilter == currentFilter && currentFilter->IsUnderWay()) {
    refreshAfterPass = true;
    if (chosenDuringPass) chosenBeforeRefresh = std::exchange(chosenDuringPass, std::nullopt);
    return;
  }
  currentFilter->Refresh();
  WhenFilterPrepared([this, filter = currentFilter] {
    const auto categories = filter->GetItemCategories();
    // Selecting a special category, as the new buttons will, fills the list anyway, unless they select none: a
    // search within a category that finds no root.
    const auto search = filter.As<ItemNameFilter>();
    const bool selectsNone = search && !search->DisplayAllItems() &&
                             !categories.Any([](const auto& category) { return !category->parentId; });
    const bool refills = !IsSpecial(currentCategoryId) || selectsNone;
    if (refills && !(listWaits && itemController->Shows(filter, currentCategoryId)))
      itemController->DisplayItems(filter, currentCategoryId, {}, true);
    RebuildButtons(categories, filter);
  });
}

void ItemCategoriesController::WhenFilterPrepared(std::function<void()> then) {
  StopFilterPass();
  const auto dock = GetSessionContext() ? GetSessionContext()->GetService<DockServices>() : nullptr;
  const bool isLarge = dock && dock->GetDataObjectCount() > NonDockItemCollectionController::ItemsAtOnce;
  // An inactive panel runs no routine, so it works the categories out at once.
  if (!isLarge || !Object()->IsActive() || currentFilter->Prepare(WorkClock::Now() + kWalkAtOnce)) return then();
  passFilter = currentFilter;
  afterPass = std::move(then);
  filterPass = StartRoutine(PrepareOverFrames(passFilter));
}

void ItemCategoriesController::OnEnable() {
  // A walk that the panel's deactivation ended goes on.
  if (filterPass && !filterPass.IsRunning() && passFilter) filterPass = StartRoutine(PrepareOverFrames(passFilter));
}

Routine ItemCategoriesController::PrepareOverFrames(Filter filter) {
  do {
    co_await NextFrame();
    if (filter != passFilter) co_return;
  } while (!filter->Prepare(PassEnd()));
  EndFilterPass();
}

void ItemCategoriesController::EndFilterPass() {
  const auto then = std::exchange(afterPass, nullptr);
  const Filter walked = std::exchange(passFilter, nullptr);
  filterPass = nullptr;
  const auto before = std::exchange(chosenBeforeRefresh, std::nullopt);
  const auto after = std::exchange(chosenDuringPass, std::nullopt);
  const bool again = std::exchange(refreshAfterPass, false);
  // While refreshes keep coming, each walk's buttons show, but a list already on show keeps its tiles, which the
  // inventory's events keep up, until the last walk: taken again each time, it would show nothing while items come.
  listWaits = again && walked == currentFilter;
  then();
  listWaits = false;
  if (const Filter added = std::exchange(addedLate, nullptr)) added->OnAdded();
  // What was chosen meanwhile follows, as it would have followed buttons that came at once, if they offer it.
  const auto isOffered = [this](const std::optional<Choice>& choice) {
    return choice && (IsSpecial(choice->id) || GetObject(choice->id));
  };
  if (again && walked == currentFilter) {
    // What was chosen before the refresh is the category on show when it comes.
    if (isOffered(before)) currentCategoryId = before->id;
    Refresh(true);
  } else if (again) {
    if (isOffered(before)) Choose(*before);
    walked->Refresh();
  }
  // A walk that the refresh began takes the choice for its own buttons.
  if (after && (filterPass || isOffered(after))) Choose(*after);
}

void ItemCategoriesController::StopFilterPass() {
  filterPass.Stop();
  filterPass = nullptr;
  afterPass = nullptr;
  // A refresh that waited for the walk is no longer owed to this walk; the filter works its lists out again when
  // next asked.
  if (std::exchange(refreshAfterPass, false) && passFilter) passFilter->Refresh();
  passFilter = nullptr;
  // What was chosen meanwhile is the category on show for what follows.
  for (auto* choice : {&chosenBeforeRefresh, &chosenDuringPass}) {
    if (*choice) currentCategoryId = (*choice)->id;
    choice->reset();
  }
  // What it was to do comes to nothing, as a newer rebuild follows, but a filter that was pushed still hears of it.
  if (const Filter added = std::exchange(addedLate, nullptr)) added->OnAdded();
}

void ItemCategoriesController::RebuildButtons(ItemCategoriesFilter::Categories categories, const Filter& shownBy) {
  categories.Sort(ByOrdinalAndName);
  ClearObjectCollection();
  for (const auto& container : FindAllInChildren<ItemCategoryContainer>()) {
    if (!IsSpecial(container->Id)) Destroy(container->Object());
  }
  defaultCategory = nullptr;
  for (const auto& category : categories) {
    if (!category->parentId) AddRoot(category, categories);
  }

  const auto search = shownBy.As<ItemNameFilter>();
  if (!search) return Choose({defaultCategory ? defaultCategory : NewItemsItemcategory, shownBy});
  if (search->DisplayAllItems()) return Choose({SearchItemCategory, shownBy});
  const bool isStillThere = categories.Any([&](const auto& category) { return category->oid == currentCategoryId; });
  Choose({isStillThere ? currentCategoryId : defaultCategory, shownBy});
}

void ItemCategoriesController::AddRoot(const Ref<PlxItemCategory>& root,
                                       const ItemCategoriesFilter::Categories& categories) {
  if (!defaultCategory) defaultCategory = root->oid;
  const auto object = Instantiate(Resources::Load<Template>("UI/Controls/ItemCategoryContainer"), Object());
  object->SetName(root->name);
  const auto container = object->GetComponent<ItemCategoryContainer>();
  container->Id = root->oid;
  if (dockContainer) container->containerImage->SetColor(dockContainer->GetColor());
  AddButton("UI/Controls/ItemCategory", root, object);
  for (const auto& category : categories) {
    if (category->parentId == root->oid) AddButton("UI/Controls/ItemSubcategory", category, object)->SetActive(false);
  }
}

Weak<SceneObject> ItemCategoriesController::AddButton(const char* path, const Ref<PlxItemCategory>& category,
                                                      const Weak<SceneObject>& container) {
  const auto button = Instantiate(Resources::Load<Template>(path), container);
  button->SetName(category->name);
  button->GetComponent<ItemCategory>()->SetItemCategory(category);
  AddObject(category->oid, button);
  return button;
}

void ItemCategoriesController::SetActiveCategoryClick(PlxOID categoryId) {
  if (const auto search = StackPeek().As<ItemNameFilter>())
    search->SetDisplayAllItems(categoryId == SearchItemCategory);
  SetActiveCategory(categoryId);
}

void ItemCategoriesController::SetActiveCategory(PlxOID categoryId) { Choose({categoryId, currentFilter}); }

void ItemCategoriesController::Choose(const Choice& choice) {
  // The buttons that the walk brings, and the default that they select, come first.
  if (filterPass) {
    chosenDuringPass = choice;
    return;
  }
  currentCategoryId = choice.id;
  if (!choice.id) return;
  MarkSelection(choice.id);
  if (!(listWaits && itemController->Shows(choice.shownBy, choice.id)))
    itemController->DisplayItems(choice.shownBy, choice.id);
}

void ItemCategoriesController::MarkSelection(PlxOID categoryId) {
  const auto selected = GetObject(categoryId);
  if (const auto control = selected ? selected->GetComponent<Control>() : nullptr) control->SetInteractable(true);
  const bool isChild = selected && selected->GetComponent<ItemSubCategory>();
  for (const auto& [id, object] : managedObjects) {
    const auto child = object->GetComponent<ItemSubCategory>();
    if (!child) continue;
    child->ShowImSelected(id == categoryId);
    if (!isChild) object->SetActive(child->GetItemCategory()->parentId == categoryId);
  }
  if (isChild) return;
  for (const auto& container : FindAllInChildren<ItemCategoryContainer>()) container->EnableParentCategory(categoryId);
}

void ItemCategoriesController::UpdateDockColor() {
  if (!dockContainer) return;
  colorFade.Stop();
  const Color target = currentFilter->GetDockColor();
  // A dock that already wears the filter's colour fades nothing, but the special tabs, which no root's frame gives
  // its colour to, still take it: their highlight would be white on white.
  if (!Object()->IsActive() || AreAlike(dockContainer->GetColor(), target)) return Tint(target);
  colorFade = StartRoutine(FadeTo(target));
}

Routine ItemCategoriesController::FadeTo(Color target) {
  while (!AreAlike(dockContainer->GetColor(), target)) {
    co_await FrameEnd();
    // Close to a large target, a tenth of the rest is lost in rounding.
    const Color next = StepTowards(dockContainer->GetColor(), target);
    Tint(next == dockContainer->GetColor() ? target : next);
  }
  colorFade = nullptr;
}

void ItemCategoriesController::Tint(Color color) {
  dockContainer->SetColor(color);
  for (const auto& container : FindAllInChildren<ItemCategoryContainer>(Inactive::Include))
    container->containerImage->SetColor(color);
}

void ItemCategoriesController::OnNewItem(Ref<PlxPlayerItem> item, bool refresh) {
  if (!CheckFilter(typeid(DefaultItemCategoriesFilter))) return Refresh();
  // A place that names no categories for its dock shows those that hold something: the first item of one brings its
  // tab at once, as under every other filter, rather than only on the way back into the place.
  if (LacksATabFor(item)) Refresh();
  if (refresh) return;
  CallAfter(kNewItemDelay, [this] {
    if (currentCategoryId != NewItemsItemcategory) ShowNewItems();
  });
}

bool ItemCategoriesController::LacksATabFor(const Ref<PlxPlayerItem>& owned) const {
  if (!currentFilter || !currentFilter->ItemCategories.IsNone() || !owned || !owned->item) return false;
  if (!currentFilter->GetItemTest()(owned)) return false;
  const ItemCategoriesFilter::Categories shown = ItemCategoriesFilter::GetDisplayableCategories({}, true);
  return owned->item->itemCategories.Any([&](const auto& filed) {
    return !GetObject(filed->oid) && shown.Any([&](const auto& category) { return category->oid == filed->oid; });
  });
}

void ItemCategoriesController::ShowNewItems() {
  if (HoldsATile()) {
    if (!newItemsWait) newItemsWait = StartRoutine(ShowNewItemsWhenLetGo());
    return;
  }
  // A place's dock leaves some things out, such as furniture in the town: when nothing new is on show there, the tab
  // would open empty, so the one chosen stays.
  if (currentCategoryId && !IsSpecial(currentCategoryId) && !ShowsANewItem()) return;
  SetActiveCategory(NewItemsItemcategory);
}

bool ItemCategoriesController::ShowsANewItem() const {
  const auto dock = GetSessionContext() ? GetSessionContext()->GetService<DockServices>() : nullptr;
  if (!dock || !currentFilter) return true;
  const ItemCategoriesFilter::ItemTest test = currentFilter->GetItemTest();
  return std::ranges::any_of(dock->ViewNewItems(), [&](const Ref<PlxPlayerItem>& item) { return test(item); });
}

bool ItemCategoriesController::HoldsATile() const {
  if (!itemController) return false;
  const auto handlers = itemController->FindAllInChildren<DragHandlerCore>();
  return std::ranges::any_of(handlers, [](const auto& handler) { return handler->IsHeld(); });
}

Routine ItemCategoriesController::ShowNewItemsWhenLetGo() {
  co_await Until([this] { return !HoldsATile(); });
  newItemsWait = nullptr;
  ShowNewItems();
}

void ItemCategoriesController::OnFilterHeirloomItems(bool active) {
  const auto dialogs = GUIDialogController::Current();
  if (!dialogs) return;
  if (active) {
    dialogs->LoadDialog("UI/Controls/SendToHeirloom",
                        {this, [this](Weak<SceneObject> dialog) { sendToHeirloomUI = dialog; }},
                        {this, &Self::RestoreDock});
  } else if (sendToHeirloomUI) {
    dialogs->UnLoadDialog(std::exchange(sendToHeirloomUI, nullptr));
  }
}

void ItemCategoriesController::RestoreDock(Weak<SceneObject>) {
  if (heirloomToggle) heirloomToggle->SetOn(false);
}

}  // namespace pelluna
