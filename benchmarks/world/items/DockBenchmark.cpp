#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "benchmarks/world/support/ThreadClock.h"
#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/ScrollView.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/items/dock/DockSearchController.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemCollectionController.h"
#include "world/items/dock/filters/ItemFilters.h"

namespace pelluna {
namespace {

constexpr int kFramesPerAction = 10;

/// `count` of one category and each of a kind of its own, so that none shares a tile.
DockServices::Records MakeItems(const Ref<PlxPlayerItem>& model, int count) {
  auto items = DockServices::Records::Create();
  for (int number = 1; number <= count; ++number) {
    const auto owned = New<PlxPlayerItem>(model);
    owned->oid = PlxOID(4, model->oid.ObjectType(), 9, number);
    owned->quantity = 1 + number % 7;
    owned->item = New<PlxItem>();
    owned->itemID = owned->item->oid = PlxOID(4, model->itemID.ObjectType(), 9, number);
    owned->item->name = fmt::format("{} Fern {}", number % 2 ? "Blue" : "Green", number * 7919 % count);
    owned->item->itemCategories = model->item->itemCategories;
    owned->item->assetMap = model->item->assetMap;
    items.Add(owned);
  }
  return items;
}

Ref<PlxPlayerItem> PottedFern() {
  const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
  return dock->GetManagedCollection().Find([](const auto& each) { return each->item->name == "Potted Fern"; });
}

/// Items that arrive one by one in a dock that holds as many already, as an inventory does that is merged, each
/// making its tile in the dock on the screen.
void Fill(benchmark::State& state, int count) {
  Driver driver({.name = fmt::format("dockfill{}", count)});
  JourneyStep::Run(driver, "start as ada");
  const auto model = PottedFern();
  const auto held = MakeItems(model, count);
  auto arriving = MakeItems(model, 2 * count);
  arriving.RemoveRange(0, count);
  const auto categories = FindInScene<ItemCategoriesController>();
  const auto list = FindInScene<ItemCollectionController>();
  for (auto _ : state) {
    state.PauseTiming();
    // The dock on the screen shows the player's own items again, without the tiles of the run before.
    categories->Refresh();
    driver.Advance(2);
    const int before = list->StackCount();
    const auto dock = New<DockServices>();
    dock->SetCollection(held.Clone());
    state.ResumeTiming();
    dock->AddToInventory(arriving, true);
    if (list->StackCount() != before + count) {
      state.SkipWithError("An item made no tile of its own");
      break;
    }
  }
}

/// The action of the coming frame, which runs where a frame handles input, as a tap or a key does.
std::function<void()> dueAction;
double actionMilliseconds = 0;
const bool kActsInFrames = World::AddSystem(Phase::Input, "DockBenchmarkAction", [] {
  if (!dueAction) return;
  const double start = ThreadMilliseconds();
  std::exchange(dueAction, nullptr)();
  actionMilliseconds = ThreadMilliseconds() - start;
});

/// Frames without their drawing, while the player searches, sorts and filters.
void DockFrames(benchmark::State& state, int count) {
  // The dock's lists share a frame's time by the real clock, as in the game, which these frames measure.
  Driver driver({.name = fmt::format("dock{}", count), .realTimeWork = true});
  JourneyStep::Run(driver, "start as ada");
  BaseController::GetSessionContext()->GetService<DockServices>()->AddToInventory(MakeItems(PottedFern(), count),
                                                                                  false);
  const auto categories = FindInScene<ItemCategoriesController>();
  const auto options = FindInScene<DockSearchController>();
  const auto list = FindInScene<ItemCollectionController>();
  categories->Refresh();
  driver.Advance(2);
  if (list->StackCount() < count) return state.SkipWithError("The dock is not full");

  const PlxOID fernCategory = PottedFern()->item->itemCategories.First()->oid;
  const auto scrollToTheEnd = [&] { list->FindInParents<ScrollView>()->SetHorizontalPosition(1); };
  // Each so many frames after the one before it. The searches find ferns, so that their walks find the ferns' category
  // at the first item and only look at the rest; the clothing filter and the older edition's let no fern pass, so
  // that their walks test every item.
  const std::vector<std::pair<int, std::function<void()>>> actions = {
      {kFramesPerAction, [&] { options->OnInputChanged("fe"); }},
      {kFramesPerAction, [&] { options->OnInputChanged("fern"); }},
      // Within the ferns' category, then within all: each walks the search's categories again.
      {kFramesPerAction, [&] { categories->SetActiveCategoryClick(fernCategory); }},
      {kFramesPerAction, [&] { categories->SetActiveCategoryClick(ItemCategoriesController::SearchItemCategory); }},
      {kFramesPerAction, [&] { options->OnZtoAClick(); }},
      {kFramesPerAction, [&] { options->OnInputChanged("blue"); }},
      {kFramesPerAction, [&] { options->OnInputChanged(""); }},
      {kFramesPerAction, [&] { options->OnQuantityClick(); }},
      {kFramesPerAction, [&] { options->OnRecentClick(); }},
      {kFramesPerAction, [&] { options->OnAtoZClick(); }},
      {kFramesPerAction, [&] { categories->AddCategoriesFilter(New<ClothingFilter>()); }},
      // The list taken again during the walk.
      {2, [&] { categories->Refresh(false); }},
      {kFramesPerAction, [&] { categories->RestorePreviousFilter(true); }},
      {kFramesPerAction, [&] { categories->SetActiveCategoryClick(ItemCategoriesController::NewItemsItemcategory); }},
      // Once the list is shown, which takes one of 100,000 some 30 frames.
      {6 * kFramesPerAction, scrollToTheEnd},
      {1, scrollToTheEnd},
      {1, scrollToTheEnd},
      {kFramesPerAction, [&] { categories->SetActiveCategoryClick(fernCategory); }},
      // A screen opened and closed again during its filter's walk.
      {kFramesPerAction, [&] { categories->AddCategoriesFilter(New<ClothingFilter>()); }},
      {2, [&] { categories->RestorePreviousFilter(true); }},
      // A search that a screen's filter comes under, and that goes before the screen closes.
      {kFramesPerAction, [&] { options->OnInputChanged("fern"); }},
      {kFramesPerAction, [&] { categories->AddCategoriesFilter(New<ClothingFilter>()); }},
      {kFramesPerAction, [&] { categories->RestorePreviousFilter(false); }},
      {kFramesPerAction, [&] { options->OnInputChanged("blue"); }},
      {kFramesPerAction, [&] { categories->AddCategoriesFilter(New<HeirloomItemsFilter>()); }},
      {kFramesPerAction, [&] { categories->RestorePreviousFilter(true); }},
      {kFramesPerAction, [&] { categories->RestorePreviousFilter(true); }},
  };
  size_t frame = 0;
  size_t next = 0;
  size_t nextFrame = 0;
  size_t lastAction = 0;
  size_t worstFrame = 0;
  size_t worstAfter = 0;
  double worst = 0;
  double worstAction = 0;
  for (auto _ : state) {
    if (frame == nextFrame) {
      lastAction = next;
      dueAction = actions[next].second;
      next = (next + 1) % actions.size();
      nextFrame = frame + actions[next].first;
    }
    actionMilliseconds = 0;
    const double start = ThreadMilliseconds();
    World::Step();
    if (const double spent = ThreadMilliseconds() - start; spent > worst) {
      worst = spent;
      worstFrame = frame;
      worstAfter = lastAction;
      worstAction = actionMilliseconds;
    }
    ++frame;
  }
  dueAction = nullptr;
  state.counters["worst_ms"] = worst;
  // Of which the action itself.
  state.counters["worst_action_ms"] = worstAction;
  // Which frame it was, and the action that came last before it, or in it (counted from 0).
  state.counters["worst_frame"] = static_cast<double>(worstFrame);
  state.counters["worst_action"] = static_cast<double>(worstAfter);
}

const bool kRegistered = [] {
  for (const int count : {2'000, 20'000, 100'000}) {
    benchmark::RegisterBenchmark(fmt::format("Dock/Fill{}", count).c_str(), Fill, count)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(count > 20'000 ? 1 : 5);
  }
  benchmark::RegisterBenchmark("Frame/Dock2000", DockFrames, 2'000)->Iterations(1000)->Unit(benchmark::kMillisecond);
  // Each action twice (a round of them takes 286 frames).
  benchmark::RegisterBenchmark("Frame/Dock100000", DockFrames, 100'000)->Iterations(580)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna
