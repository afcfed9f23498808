#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "engine/scene/World.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/items/dock/DockSearchController.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemCollectionController.h"
#include "world/items/dock/filters/ItemFilters.h"

namespace pelluna {
namespace {

constexpr int kFramesPerAction = 10;

double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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

/// Items that arrive one by one in a dock that holds as many already, as an inventory does that is merged.
void Fill(benchmark::State& state, int count) {
  Driver driver({.name = fmt::format("dockfill{}", count)});
  JourneyStep::Run(driver, "start as ada");
  const auto model = PottedFern();
  const auto held = MakeItems(model, count);
  auto arriving = MakeItems(model, 2 * count);
  arriving.RemoveRange(0, count);
  for (auto _ : state) {
    state.PauseTiming();
    const auto dock = New<DockServices>();
    dock->SetCollection(held.Clone());
    state.ResumeTiming();
    dock->AddToInventory(arriving, true);
  }
}

/// Frames without their drawing, while the player searches, sorts and filters.
void DockFrames(benchmark::State& state, int count) {
  Driver driver({.name = fmt::format("dock{}", count)});
  JourneyStep::Run(driver, "start as ada");
  BaseController::GetSessionContext()->GetService<DockServices>()->AddToInventory(MakeItems(PottedFern(), count),
                                                                                  false);
  const auto categories = FindInScene<ItemCategoriesController>();
  const auto options = FindInScene<DockSearchController>();
  categories->Refresh();
  driver.Advance(2);
  if (FindInScene<ItemCollectionController>()->StackCount() < count) return state.SkipWithError("The dock is not full");

  const std::vector<std::function<void()>> actions = {
      [&] { options->OnInputChanged("fe"); },
      [&] { options->OnInputChanged("fern"); },
      [&] { options->OnZtoAClick(); },
      [&] { options->OnInputChanged("blue"); },
      [&] { options->OnInputChanged(""); },
      [&] { options->OnQuantityClick(); },
      [&] { options->OnRecentClick(); },
      [&] { options->OnAtoZClick(); },
      [&] { categories->AddCategoriesFilter(New<ClothingFilter>()); },
      [&] { categories->RestorePreviousFilter(true); },
  };
  size_t frame = 0;
  size_t worstFrame = 0;
  double worst = 0;
  double worstAction = 0;
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    if (frame % kFramesPerAction == 0) actions[frame / kFramesPerAction % actions.size()]();
    const double acted = ThreadMilliseconds();
    World::Step();
    if (const double spent = ThreadMilliseconds() - start; spent > worst) {
      worst = spent;
      worstFrame = frame;
      worstAction = acted - start;
    }
    ++frame;
  }
  state.counters["worst_ms"] = worst;
  // Of which the action itself, before the frame.
  state.counters["worst_action_ms"] = worstAction;
  // Which frame it was, and which action it followed (the action runs in the first frame of each ten).
  state.counters["worst_frame"] = static_cast<double>(worstFrame);
  state.counters["worst_action"] = static_cast<double>(worstFrame / kFramesPerAction % actions.size());
}

const bool kRegistered = [] {
  for (const int count : {2'000, 20'000, 100'000}) {
    benchmark::RegisterBenchmark(fmt::format("Dock/Fill{}", count).c_str(), Fill, count)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(count > 20'000 ? 1 : 5);
  }
  benchmark::RegisterBenchmark("Frame/Dock2000", DockFrames, 2'000)->Iterations(1000)->Unit(benchmark::kMillisecond);
  // Each action twice.
  benchmark::RegisterBenchmark("Frame/Dock100000", DockFrames, 100'000)->Iterations(200)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pelluna
