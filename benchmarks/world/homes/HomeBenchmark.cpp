#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/world/support/DrawnFrames.h"
#include "benchmarks/world/support/ThreadClock.h"
#include "engine/scene/World.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "world/homes/placement/PlacedItemController.h"

namespace pelluna {
namespace {

constexpr int kItemCount = 500;
constexpr int kRooms = 15;
/// Enough for a yard of that many rooms.
constexpr int kPets = 6;

/// Rows 1 to 3 of columns 1 to 5.
int RoomOrdinal(int room) { return (1 + room / 5) * 7 + 1 + room % 5; }

void FillHome(SandboxRun& run) {
  sandbox::Sandbox& server = run.Server();
  const PlxOID player = run.PlayerId("ada");
  server.Transact([&] {
    const PlxOID property = server.Saved().Of<sandbox::Home>(player).properties.First()->oid;
    const auto place = [&](const std::string& name, int room, int square) {
      const auto item =
          GiveItem(server, player, *server.GetCatalogue().Find(sandbox::kItems, run.IdOf("items", name))).First();
      item->ChangePlayerMaze(property, RoomOrdinal(room));
      item->inventoryPosition = New<PlxInventoryPosition>((square % 6 - 3) * 100, 0, (square / 6 - 3) * 100, "0,180,0");
    };
    for (int pet = 1; pet < kPets; ++pet)
      GivePet(server, player, sandbox::DraftPet(*server.GetCatalogue().All(sandbox::kSpecies).First()));
    for (int room = 0; room < kRooms; ++room) {
      const bool isStarterRoom = RoomOrdinal(room) == 10 || RoomOrdinal(room) == 17;
      if (!isStarterRoom) place(fmt::format("Generic Room {}", room + 3), room, 0);
    }
    const std::array kinds{"Armchair", "Side Table", "Floor Lamp", "Teddy Bear", "Little Planet", "Fridge", "Jukebox"};
    for (int count = 0; count < kItemCount; ++count) place(kinds[count % kinds.size()], count % kRooms, count / kRooms);
  });
}

/// The processor time of each frame that the benchmark steps, without its drawing, shortest first.
std::vector<double> StepFrames(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    World::Step();
    frames.push_back(ThreadMilliseconds() - start);
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

/// A frame without its drawing, with every room loaded.
void Home500(benchmark::State& state) {
  Driver driver({.name = "home500"});
  FillHome(SandboxRun::Of(driver));
  JourneyStep::Run(driver, "patience 60");
  JourneyStep::Run(driver, "start as ada");
  driver.Advance(10);
  const auto items = FindAllInScene<PlacedItemController>().size();
  if (items < kItemCount) return state.SkipWithError("Not every item was built");

  const std::vector<double> frames = StepFrames(state);
  state.counters["items"] = static_cast<double>(items);
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}

/// The same home drawn at 1280 by 720, read back so that the renderer has finished each frame. The draws and
/// triangles of a frame come out the same on every machine; the time is that of the whole frame, drawing included,
/// and cpu_ms the processor time of a frame over all threads.
void Home500Drawn(benchmark::State& state) {
  Driver driver({.name = "home500drawn"});
  FillHome(SandboxRun::Of(driver));
  JourneyStep::Run(driver, "patience 60");
  JourneyStep::Run(driver, "start as ada");
  driver.Advance(10);
  if (FindAllInScene<PlacedItemController>().size() < kItemCount)
    return state.SkipWithError("Not every item was built");
  DrawFrames(state);
}

/// A frame without its drawing while a piece of the first room is edited, its menu floating over it clear of the HUD.
void HomeEditing(benchmark::State& state) {
  Driver driver({.name = "home-editing"});
  for (const char* line : {"patience 30", "start as ada", "tap FrontDoor", "walk to 33 20", "tap \"Edit\"",
                           "tap FloorLamp", "see EditMenu", "advance 1"})
    JourneyStep::Run(driver, line);
  const std::vector<double> frames = StepFrames(state);
  state.counters["p50_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}

BENCHMARK(Home500)->Name("Frame/Home500")->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeEditing)->Name("Frame/HomeEditing")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Home500Drawn)->Name("Frame/Home500Drawn")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
