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

constexpr int kItems = 2000;
constexpr int kFramesPerAction = 10;

double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// All of one category and each of a kind of its own, so that none shares a tile.
void FillDock() {
  const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
  const auto model =
      dock->GetManagedCollection().Find([](const auto& each) { return each->item->name == "Potted Fern"; });
  auto items = DockServices::Records::Create();
  for (int number = 1; number <= kItems; ++number) {
    const auto owned = New<PlxPlayerItem>(model);
    owned->oid = PlxOID(4, model->oid.ObjectType(), 9, number);
    owned->quantity = 1 + number % 7;
    owned->item = New<PlxItem>();
    owned->itemID = owned->item->oid = PlxOID(4, model->itemID.ObjectType(), 9, number);
    owned->item->name = fmt::format("{} Fern {}", number % 2 ? "Blue" : "Green", number * 7919 % kItems);
    owned->item->itemCategories = model->item->itemCategories;
    owned->item->assetMap = model->item->assetMap;
    items.Add(owned);
  }
  dock->AddToInventory(items, false);
}

/// Frames without their drawing, while the player searches, sorts and filters.
void Dock2000(benchmark::State& state) {
  Driver driver({.name = "dock2000"});
  JourneyStep::Run(driver, "start as ada");
  FillDock();
  const auto categories = FindInScene<ItemCategoriesController>();
  const auto options = FindInScene<DockSearchController>();
  categories->Refresh();
  driver.Advance(2);
  if (FindInScene<ItemCollectionController>()->StackCount() < kItems)
    return state.SkipWithError("The dock is not full");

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
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    if (frame % kFramesPerAction == 0) actions[frame / kFramesPerAction % actions.size()]();
    World::Step();
    if (const double spent = ThreadMilliseconds() - start; spent > worst) {
      worst = spent;
      worstFrame = frame;
    }
    ++frame;
  }
  state.counters["worst_ms"] = worst;
  // Which frame it was, and which action it followed (the action runs in the first frame of each ten).
  state.counters["worst_frame"] = static_cast<double>(worstFrame);
  state.counters["worst_action"] = static_cast<double>(worstFrame / kFramesPerAction % actions.size());
}

BENCHMARK(Dock2000)->Name("Frame/Dock2000")->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
