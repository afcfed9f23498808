/*
 * Stores a terrain's height samples and layer weights in two flat arrays and answers point, window
 * and interpolated queries on them. Heights are kept as fractions and multiplied by size.y on the
 * way out, except in GetHeights and RawHeights, which give the fractions. Reads of single points
 * go through Sample and AlphamapWeight, which pull coordinates back to the nearest edge, while
 * writes skip points that lie outside. Changing a resolution or the layers discards the data laid
 * out by it, so set those before writing samples. Two revision counters let a reader notice
 * changes.
 */
#include "engine/render/terrain/TerrainData.h"

#include <algorithm>

#include "core/math/Math.h"

namespace pelluna {

void TerrainLayer::Describe(Type<TerrainLayer>& type) {
  type.Field("diffuseTexture", &TerrainLayer::diffuseTexture)
      .Field("tileSize", &TerrainLayer::tileSize)
      .Field("tileOffset", &TerrainLayer::tileOffset)
      .Field("smoothness", &TerrainLayer::smoothness)
      .Field("metallic", &TerrainLayer::metallic);
}

// Relies on `resolution` being declared before `heights`, so that its default is in place when the
// array is sized: 129 * 129 = 16641 samples.
TerrainData::TerrainData() : heights(static_cast<size_t>(resolution * resolution), 0.0f) {}

void TerrainData::SetHeightmapResolution(int value) {
  // At least 2 samples a side leave one whole cell to interpolate in, and keep `resolution - 1`
  // from being 0 where it is a divisor.
  resolution = Math::Clamp(value, 2, 4097);
  heights.assign(static_cast<size_t>(resolution) * static_cast<size_t>(resolution), 0.0f);
  ++heightsRevision;
}

void TerrainData::SetSize(Vector3 value) {
  // A component of 0 is allowed, so code that divides by the size has to cope with it, as
  // GetInterpolatedNormal does.
  size = Vector3::Max(value, Vector3());
  ++heightsRevision;
}

float TerrainData::GetHeight(int x, int y) const { return Sample(x, y) * size.y; }

std::vector<std::vector<float>> TerrainData::GetHeights(int x, int y, int width, int height) const {
  // A negative height would turn into a huge size_t, so it counts as 0 and gives no rows; the
  // width is treated alike.
  std::vector<std::vector<float>> rows(static_cast<size_t>(std::max(height, 0)));
  for (int row = 0; row < height; ++row) {
    rows[row].resize(static_cast<size_t>(std::max(width, 0)));
    for (int column = 0; column < width; ++column) rows[row][column] = Sample(x + column, y + row);
  }
  return rows;
}

void TerrainData::SetHeights(int x, int y, const std::vector<std::vector<float>>& rows) {
  for (int row = 0; row < std::ssize(rows); ++row) {
    const int sampleY = y + row;
    // The rest of the block is still written. With x = -1, a row of three values loses its first,
    // and the other two go to columns 0 and 1.
    if (sampleY < 0 || sampleY >= resolution) continue;
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      const int sampleX = x + column;
      if (sampleX < 0 || sampleX >= resolution) continue;
      const float value = rows[row][column];
      // NaN is stored as 0, because it would otherwise spread through interpolation and upset the
      // comparisons in GetBounds.
      heights[static_cast<size_t>(sampleY * resolution + sampleX)] = std::isnan(value) ? 0 : Math::Clamp01(value);
    }
  }
  ++heightsRevision;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
  const float last = static_cast<float>(resolution - 1);
  const float fx = Math::Clamp01(u) * last, fy = Math::Clamp01(v) * last;
  // The cell's lower corner stops one short of the last sample, so that x + 1 and y + 1 exist.
  // With 129 samples, u = 1 gives fx = 128, x = 127 and tx = 1, which is exactly the last sample.
  const int x = std::min(Math::FloorToInt(fx), resolution - 2), y = std::min(Math::FloorToInt(fy), resolution - 2);
  const float tx = fx - static_cast<float>(x), ty = fy - static_cast<float>(y);
  const float below = Math::LerpUnclamped(Sample(x, y), Sample(x + 1, y), tx);
  const float above = Math::LerpUnclamped(Sample(x, y + 1), Sample(x + 1, y + 1), tx);
  return Math::LerpUnclamped(below, above, ty) * size.y;
}

// Takes the slope along each axis from the heights one sample spacing to either side. For a height
// y = h(x, z) the upward normal is (-dh/dx, 1, -dh/dz) before it is normalized.
Vector3 TerrainData::GetInterpolatedNormal(float u, float v) const {
  const float last = static_cast<float>(resolution - 1);
  const float stepU = 1 / last;
  const float dx = (GetInterpolatedHeight(u + stepU, v) - GetInterpolatedHeight(u - stepU, v)) / (2 * size.x / last);
  const float dz = (GetInterpolatedHeight(u, v + stepU) - GetInterpolatedHeight(u, v - stepU)) / (2 * size.z / last);
  const Vector3 normal{-dx, 1, -dz};
  // A terrain with no width or depth divides by 0 above, giving infinity or NaN. The sum is then
  // not finite either, even for opposite infinities, and the normal falls back to straight up.
  return std::isfinite(normal.x + normal.z) ? normal.Normalized() : Vector3::Up();
}

Bounds TerrainData::GetBounds() const {
  // Scans the whole array on each call. Both iterators can be dereferenced because there are never
  // fewer than 2 * 2 samples.
  const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
  return Bounds::FromMinMax({0, *low * size.y, 0}, {size.x, *high * size.y, size.z});
}

void TerrainData::SetLayers(std::vector<TerrainLayer> value) {
  layers = std::move(value);
  // The number of layers is the stride of `alphamaps`, so the old weights can't be read with the
  // new list and have to be laid out again.
  ResetAlphamaps();
}

void TerrainData::SetAlphamapResolution(int value) {
  alphamapResolution = Math::Clamp(value, 16, 2048);
  ResetAlphamaps();
}

std::vector<std::vector<std::vector<float>>> TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
  std::vector<std::vector<std::vector<float>>> rows(static_cast<size_t>(std::max(height, 0)));
  for (int row = 0; row < height; ++row) {
    rows[row].resize(static_cast<size_t>(std::max(width, 0)));
    for (int column = 0; column < width; ++column) {
      rows[row][column].resize(layers.size());
      for (int layer = 0; layer < AlphamapLayers(); ++layer)
        rows[row][column][layer] = AlphamapWeight(x + column, y + row, layer);
    }
  }
  return rows;
}

void TerrainData::SetAlphamaps(int x, int y, const std::vector<std::vector<std::vector<float>>>& weights) {
  const int count = AlphamapLayers();
  for (int row = 0; row < std::ssize(weights); ++row) {
    const int pointY = y + row;
    if (pointY < 0 || pointY >= alphamapResolution) continue;
    for (int column = 0; column < std::ssize(weights[row]); ++column) {
      const int pointX = x + column;
      if (pointX < 0 || pointX >= alphamapResolution) continue;
      const std::vector<float>& point = weights[row][column];
      // Points at the first of this point's `count` neighbouring weights. With a resolution of 128
      // and 3 layers, point (2, 1) starts at (1 * 128 + 2) * 3 = 390 and ends at 392.
      float* stored = &alphamaps[static_cast<size_t>((pointY * alphamapResolution + pointX) * count)];
      // Overwrites the point's weights for all layers: those missing from a short list, and NaN,
      // become 0. The weights are not scaled to add up to 1.
      for (int layer = 0; layer < count; ++layer)
        stored[layer] = layer < std::ssize(point) && !std::isnan(point[layer]) ? Math::Clamp01(point[layer]) : 0;
    }
  }
  ++paintRevision;
}

float TerrainData::AlphamapWeight(int x, int y, int layer) const {
  // An unknown layer weighs nothing. It is not clamped like the coordinates, as that would return
  // the weight of a different layer.
  if (layer < 0 || layer >= AlphamapLayers()) return 0;
  x = Math::Clamp(x, 0, alphamapResolution - 1);
  y = Math::Clamp(y, 0, alphamapResolution - 1);
  return alphamaps[static_cast<size_t>((y * alphamapResolution + x) * AlphamapLayers() + layer)];
}

float TerrainData::Sample(int x, int y) const {
  x = Math::Clamp(x, 0, resolution - 1);
  y = Math::Clamp(y, 0, resolution - 1);
  return heights[static_cast<size_t>(y * resolution + x)];
}

void TerrainData::ResetAlphamaps() {
  const size_t points = static_cast<size_t>(alphamapResolution) * static_cast<size_t>(alphamapResolution);
  alphamaps.assign(points * layers.size(), 0.0f);
  // Index 0 of each point's group is the first layer. Without layers the array is empty, and the
  // check keeps the loop from writing to it.
  for (size_t point = 0; !layers.empty() && point < points; ++point) alphamaps[point * layers.size()] = 1;
  ++paintRevision;
}

}  // namespace pelluna
