#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ranges>

#include "benchmarks/world/support/DrawnFrames.h"
#include "benchmarks/world/support/ThreadClock.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/PropertyGrid.h"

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
    // A room bought beside another takes away the outer wall between them, and the client takes back into the dock
    // what hung on it; so the starter rooms' windows on the walls that these rooms cover go back there.
    using enum FloorController::ContainerType;
    for (const auto& item : server.Saved().Of<sandbox::Inventory>(player).items) {
      if (item->playerMazeId != property) continue;
      const Cell cell = Cell::OfRoomOrdinal(item->GetRoomOrdinal());
      const auto container = static_cast<FloorController::ContainerType>(item->GetContainerOrdinal());
      const Cell faced = container == ExteriorBackLeftWall     ? cell.BackLeft()
                         : container == ExteriorBackRightWall  ? cell.BackRight()
                         : container == ExteriorFrontRightWall ? cell.FrontRight()
                         : container == ExteriorFrontLeftWall  ? cell.FrontLeft()
                                                               : cell;
      const bool covered = faced != cell && std::ranges::any_of(std::views::iota(0, kRooms), [&](int room) {
                             return RoomOrdinal(room) == faced.Index();
                           });
      if (covered) item->ChangePlayerMaze(nullptr, 0);
    }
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

/// The frames of a hop home from the beach to a home of 500 items, without their drawing, from the tap on "Home"
/// until the home has shown for two seconds, each timed on its own in the main thread's processor time: the home and
/// its rooms are made behind the loading screen. The three longest are given, and the three longest in real time, which
/// takes in the work that the frames hand to other threads and wait for.
void HopHome(benchmark::State& state) {
  Driver driver({.name = "hophome"});
  FillHome(SandboxRun::Of(driver));
  for (const char* line :
       {"patience 60", "start as ada", "tap \"Map\"", "tap \"Seashell Beach\"", "see \"Off we go!\"", "arrive"})
    JourneyStep::Run(driver, line);
  std::vector<double> frames, realFrames;
  double last = 0;
  std::chrono::steady_clock::time_point lastReal;
  driver.OnFrame([&] {
    const double now = ThreadMilliseconds();
    const auto realNow = std::chrono::steady_clock::now();
    if (last > 0) {
      frames.push_back(now - last);
      realFrames.push_back(std::chrono::duration<double, std::milli>(realNow - lastReal).count());
    }
    last = now;
    lastReal = realNow;
  });
  for (auto _ : state) {
    for (const char* line : {"tap \"Home\"", "see \"Off we go!\"", "patience 20", "see no \"Off we go!\"", "advance 2"})
      JourneyStep::Run(driver, line);
  }
  std::sort(frames.begin(), frames.end(), std::greater<>());
  std::sort(realFrames.begin(), realFrames.end(), std::greater<>());
  state.counters["frames"] = static_cast<double>(frames.size());
  for (size_t i = 0; i < 3 && i < frames.size(); ++i) {
    state.counters[fmt::format("worst{}_ms", i + 1)] = frames[i];
    state.counters[fmt::format("worst{}_real_ms", i + 1)] = realFrames[i];
  }
  state.counters["p99_ms"] = frames[frames.size() / 100];
}

/// A hop home from the beach with every frame drawn at 1280 by 720, from the tap on "Home" until the home has shown
/// for two seconds: the home is made behind the loading screen, and its first frames show it. The worst frame is timed
/// with its drawing and read back; upload_ms is the time that the frames' draws spent sending the pixels of textures
/// that they were the first to draw, worst_upload_ms the most that one frame spent so, and the mesh_ counters the
/// same for the shapes of meshes.
void HopHomeDrawn(benchmark::State& state) {
  Driver driver({.name = "hophomedrawn"});
  FillHome(SandboxRun::Of(driver));
  for (const char* line :
       {"patience 60", "start as ada", "tap \"Map\"", "tap \"Seashell Beach\"", "see \"Off we go!\"", "arrive"})
    JourneyStep::Run(driver, line);
  Graphics::CaptureScreen();
  std::vector<double> frames;
  double worst = 0, worstUpload = 0, upload = 0, worstMeshUpload = 0, meshUpload = 0;
  int uploads = 0, meshUploads = 0;
  driver.OnFrame([&] {
    const auto start = std::chrono::steady_clock::now();
    Graphics::CaptureScreen();
    const DrawStatistics drawn = Graphics::Statistics();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    worst = std::max(worst, frames.back());
    worstUpload = std::max(worstUpload, static_cast<double>(drawn.uploadMilliseconds));
    upload += drawn.uploadMilliseconds;
    uploads += drawn.uploads;
    worstMeshUpload = std::max(worstMeshUpload, static_cast<double>(drawn.meshUploadMilliseconds));
    meshUpload += drawn.meshUploadMilliseconds;
    meshUploads += drawn.meshUploads;
  });
  for (auto _ : state) {
    for (const char* line : {"tap \"Home\"", "see \"Off we go!\"", "patience 20", "see no \"Off we go!\"", "advance 2"})
      JourneyStep::Run(driver, line);
  }
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = worst;
  state.counters["upload_ms"] = upload;
  state.counters["worst_upload_ms"] = worstUpload;
  state.counters["uploads"] = uploads;
  state.counters["mesh_upload_ms"] = meshUpload;
  state.counters["worst_mesh_upload_ms"] = worstMeshUpload;
  state.counters["mesh_uploads"] = meshUploads;
}

BENCHMARK(Home500)->Name("Frame/Home500")->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeEditing)->Name("Frame/HomeEditing")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Home500Drawn)->Name("Frame/Home500Drawn")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HopHome)->Name("Frame/HopHome")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HopHomeDrawn)->Name("Frame/HopHomeDrawn")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
