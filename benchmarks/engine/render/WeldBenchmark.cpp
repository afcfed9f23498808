/*
 * Times the merging of near vertices in a tiled floor in two ways, through MeshData::Weld and
 * through a plain loop over every pair. Both take their input from Tiles and use the same distance
 * of 0.2.
 */
#include <benchmark/benchmark.h>

#include "engine/render/MeshData.h"
#include "engine/render/modelling/Primitives.h"

namespace pelluna {
namespace {

/// A maze's floor of ten by ten rounded tiles that touch, combined into one mesh.
MeshData Tiles() {
  const MeshData tile = modelling::Box({10, 1, 10}, {.round = 0.3f});
  // Parts point at the one local tile, so they must be combined before this function returns.
  std::vector<MeshPart> parts;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column)
      parts.push_back({&tile, Matrix4::Translate({static_cast<float>(column) * 10, 0, static_cast<float>(row) * 10})});
  }
  return MeshData::Combine(parts);
}

void Weld(benchmark::State& state) {
  const MeshData tiles = Tiles();
  for (auto _ : state) {
    // A fresh copy, so that no iteration starts from an already welded mesh; the copying is timed
    // too.
    MeshData mesh = tiles;
    benchmark::DoNotOptimize(mesh.Weld(0.2f));
  }
  state.counters["vertices"] = static_cast<double>(tiles.positions.size());
}

/// The same by comparing every pair, for scale.
void WeldEveryPair(benchmark::State& state) {
  const MeshData tiles = Tiles();
  for (auto _ : state) {
    std::vector<Vector3> points = tiles.positions;
    for (size_t i = 0; i < points.size(); ++i) {
      for (size_t j = i + 1; j < points.size(); ++j) {
        // The later point moves on to the earlier one and is compared from there afterwards.
        if (Vector3::Distance(points[i], points[j]) < 0.2f) points[j] = points[i];
      }
    }
    benchmark::DoNotOptimize(points.data());
  }
}

BENCHMARK(Weld)->Name("Mesh/Weld100Tiles")->Unit(benchmark::kMillisecond);
BENCHMARK(WeldEveryPair)->Name("Mesh/Weld100TilesEveryPair")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
