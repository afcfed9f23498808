#pragma once

#include <vector>

#include "core/math/Bounds.h"
#include "engine/render/terrain/TerrainLayer.h"
#include "engine/scene/Asset.h"

namespace pelluna {

/// Heights and paint of a terrain. Samples are counted from the terrain's corner: x runs along the world's x, y along
/// its z. Heights lie in 0..1 and are scaled by the size's y; the splat map gives each layer a weight at each point.
class TerrainData : public Asset {
 public:
  static constexpr int kDefaultResolution = 129;
  static constexpr int kDefaultAlphamapResolution = 128;

  TerrainData();

  int HeightmapResolution() const { return resolution; }
  /// Between 2 and 4097; the heights start again at 0.
  void SetHeightmapResolution(int value);
  /// In world units, from the corner.
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value);

  /// A sample's height in world units; samples outside are those at the nearest edge.
  float GetHeight(int x, int y) const;
  /// Rows of samples from (x, y): `height` rows of `width` values, row by row.
  std::vector<std::vector<float>> GetHeights(int x, int y, int width, int height) const;
  /// Writes rows of heights in 0..1 from (x, y), leaving out what falls outside. Values are clamped.
  void SetHeights(int x, int y, const std::vector<std::vector<float>>& rows);
  /// In world units, between the samples around a point given in 0..1 across the terrain.
  float GetInterpolatedHeight(float u, float v) const;
  /// Points up, at a point given in 0..1 across the terrain.
  Vector3 GetInterpolatedNormal(float u, float v) const;
  /// Around the heights there are, in the terrain's own space.
  Bounds GetBounds() const;

  const std::vector<TerrainLayer>& Layers() const { return layers; }
  /// Also resets the splat map: all weight on the first layer.
  void SetLayers(std::vector<TerrainLayer> value);
  int AlphamapResolution() const { return alphamapResolution; }
  /// Between 16 and 2048; the weights start again.
  void SetAlphamapResolution(int value);
  int AlphamapLayers() const { return static_cast<int>(layers.size()); }
  /// [y][x][layer] from (x, y).
  std::vector<std::vector<std::vector<float>>> GetAlphamaps(int x, int y, int width, int height) const;
  /// [y][x][layer] from (x, y), leaving out what falls outside. Layers beyond the terrain's are ignored.
  void SetAlphamaps(int x, int y, const std::vector<std::vector<std::vector<float>>>& weights);
  float AlphamapWeight(int x, int y, int layer) const;

  /// Grows with every change of the heights or the size.
  unsigned HeightsRevision() const { return heightsRevision; }
  unsigned PaintRevision() const { return paintRevision; }
  /// Heights in 0..1, row by row.
  const std::vector<float>& RawHeights() const { return heights; }

 private:
  float Sample(int x, int y) const;
  void ResetAlphamaps();

  int resolution = kDefaultResolution;
  Vector3 size{100, 20, 100};
  std::vector<float> heights;
  std::vector<TerrainLayer> layers;
  int alphamapResolution = kDefaultAlphamapResolution;
  /// Row by row, the layers of each point side by side.
  std::vector<float> alphamaps;
  unsigned heightsRevision = 1;
  unsigned paintRevision = 1;
};

}  // namespace pelluna
