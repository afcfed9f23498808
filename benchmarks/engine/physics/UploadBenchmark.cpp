#include <benchmark/benchmark.h>

#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/modelling/Primitives.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

/// The first frame of a maze of ten by ten rounded tiles, drawn with one shared mesh, whose static geometry collides
/// as one welded mesh that nothing draws: what the frame sends to the graphics processor ahead of its drawing.
void MazeFirstFrame(benchmark::State& state) {
  Screen::SetSize(64, 64);
  const MeshData tile = modelling::Box({10, 1, 10}, {.round = 0.3f});
  std::vector<MeshPart> parts;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column)
      parts.push_back({&tile, Matrix4::Translate({static_cast<float>(column) * 10, 0, static_cast<float>(row) * 10})});
  }
  MeshData level = MeshData::Combine(parts);
  level.Weld(0.2f);
  level.ComputeNormals();
  Graphics::DrawFrame();
  DrawStatistics sent;
  for (auto _ : state) {
    state.PauseTiming();
    const Weak<SceneObject> maze = SceneObject::Create("Maze");
    const auto shape = New<Mesh>(tile);
    for (const MeshPart& part : parts) {
      const Weak<MeshRenderer> shown = Spawn<MeshRenderer>("Tile", maze);
      shown->SetMesh(shape);
      shown->Object()->SetLocalPosition(part.transform.Position());
    }
    maze->AddComponent<MeshCollider>()->SetMesh(New<Mesh>(level));
    state.ResumeTiming();
    Graphics::DrawFrame();
    state.PauseTiming();
    sent = Graphics::Statistics();
    Destroy(maze);
    RunFrames(1);
    state.ResumeTiming();
  }
  state.counters["meshes"] = sent.meshesSentAhead;
  state.counters["mesh_kb"] = static_cast<double>(sent.meshBytes) / 1024;
  state.counters["sent_ms"] = sent.meshSentAheadMilliseconds;
  World::Reset();
  Screen::Reset();
}

BENCHMARK(MazeFirstFrame)->Name("Upload/MazeFirstFrame")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
