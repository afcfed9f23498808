#include <benchmark/benchmark.h>

#include "engine/render/terrain/Terrain.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

/// A landscape of 129 by 129 samples from noise, put into a terrain that then builds its surface and splat map, as a
/// level's surroundings are made.
void Build129(benchmark::State& state) {
  std::vector<std::vector<float>> heights(129, std::vector<float>(129));
  for (int y = 0; y < 129; ++y) {
    for (int x = 0; x < 129; ++x)
      heights[y][x] = Math::PerlinNoise(static_cast<float>(x) * 0.05f, static_cast<float>(y) * 0.05f);
  }
  const int side = TerrainData::kDefaultAlphamapResolution;
  std::vector<std::vector<std::vector<float>>> weights(side, std::vector<std::vector<float>>(side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) weights[y][x] = {0.2f, heights[y][x], 1 - heights[y][x]};
  }
  const Weak<Terrain> terrain = Terrain::CreateTerrainObject(New<TerrainData>());
  terrain->terrainData->SetSize({150, 50, 150});
  terrain->terrainData->SetLayers(std::vector<TerrainLayer>(3));
  for (auto _ : state) {
    terrain->terrainData->SetHeights(0, 0, heights);
    terrain->terrainData->SetAlphamaps(0, 0, weights);
    benchmark::DoNotOptimize(terrain->SurfaceMesh().Get());
    benchmark::DoNotOptimize(terrain->SplatTexture().Get());
  }
  World::Reset();
}

BENCHMARK(Build129)->Name("Terrain/Build129")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
