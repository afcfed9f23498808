/*
 * Times three uses of navigation on the same generated home: building its mesh from nothing,
 * stepping while an obstacle moves, and stepping with 35 walking agents. MakeHome spawns the
 * geometry but does not build, so each benchmark calls Build itself. They share one world, which
 * each resets at its end for the next.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

// A wall's centre is 4.5 from the middle and its thickness is 0.25, so its outer face is at 4.625,
// exactly half a plot. Change one of these numbers and the others must follow.
constexpr float kPlot = 9.25f;

/// Seven by seven plots, of which fifteen are furnished rooms with two doors each and the rest are yards.
Weak<NavSurface> MakeHome() {
  const Weak<NavSurface> surface = Spawn<NavSurface>();
  const auto addBox = [&](Vector3 center, Vector3 size) {
    const Weak<BoxCollider> box = Spawn<BoxCollider>("Box", surface->Object());
    box->SetCenter(center);
    box->SetSize(size);
  };
  for (int plot = 0; plot < 49; ++plot) {
    const int row = plot / 7, column = plot % 7;
    const Vector3 middle(column * kPlot, 0, row * kPlot);
    addBox(middle + Vector3(0, -0.1f, 0), {kPlot, 0.2f, kPlot});
    if (row < 1 || row > 3 || column < 1 || column > 5) continue;
    for (const Vector3 side : {Vector3::Left(), Vector3::Back(), Vector3::Right(), Vector3::Forward()}) {
      addBox(middle + side * 4.5f + Vector3(0, 2, 0),
             side.x == 0 ? Vector3(kPlot, 4, 0.25f) : Vector3(0.25f, 4, kPlot));
      Spawn<NavObstacle>()->Object()->SetPosition(middle + side * 2);
      // Left and back sides get a link; right and forward sides do not. Where two rooms adjoin,
      // their border thus gets one link, not one from each room.
      if (side.x + side.z > 0) continue;
      Spawn<NavLink>()->Object()->SetPositionAndRotation(middle + side * (kPlot / 2), Quaternion::LookRotation(side));
    }
  }
  return surface;
}

/// From nothing: no tile is left from the build before.
void BuildHome(benchmark::State& state) {
  const Weak<NavSurface> surface = MakeHome();
  for (auto _ : state) {
    surface->SetEnabled(true);
    surface->Build();
    // The goal is the middle of column 5, row 3, a room walled on four sides, so a complete path
    // must go through links.
    if (!Navigation::FindPath({}, {5 * kPlot, 0, 3 * kPlot}).IsComplete())
      state.SkipWithError("The far room is cut off");
    surface->SetEnabled(false);
    if (Navigation::HasMesh()) state.SkipWithError("The mesh was kept");
  }
  World::Reset();
}

void MoveObstacle(benchmark::State& state) {
  MakeHome()->Build();
  const Weak<SceneObject> chair = Spawn<NavObstacle>()->Object();
  World::Step();
  for (auto _ : state) {
    // The offset runs from 0 to 3.8 in steps of 0.2 and starts again, which keeps the obstacle
    // between the walls of the room at column 1, row 1.
    chair->SetPosition({kPlot + Time::FrameCount() % 20 * 0.2f, 0, kPlot});
    World::Step();
    benchmark::DoNotOptimize(Navigation::HasMesh());
  }
  World::Reset();
}

void Agents(benchmark::State& state) {
  MakeHome()->Build();
  std::vector<Weak<NavAgent>> agents;
  for (int index = 0; index < 35; ++index) {
    agents.push_back(Spawn<NavAgent>());
    agents.back()->Warp({index * 1.5f, 0, 0});
  }
  int trip = 0;
  for (auto _ : state) {
    for (const Weak<NavAgent>& agent : agents) {
      if (agent->HasPath()) continue;
      ++trip;
      // Seven columns and five rows have no common factor, so 35 trips in a row go to 35 different
      // plots. Trip 8 goes to column 1, row 3.
      agent->SetDestination({trip % 7 * kPlot, 0, trip % 5 * kPlot});
    }
    World::Step();
  }
  World::Reset();
}

BENCHMARK(BuildHome)->Name("Navigation/BuildHome")->Unit(benchmark::kMillisecond);
BENCHMARK(MoveObstacle)->Name("Navigation/MoveObstacle")->Unit(benchmark::kMicrosecond);
BENCHMARK(Agents)->Name("Navigation/Agents35")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelluna
