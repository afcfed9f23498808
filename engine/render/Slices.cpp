/*
 * Cuts a rectangle and its texture area into matching grids of three by three and emits four
 * vertices for each cell that is not empty.
 */
#include "engine/render/Slices.h"

#include <array>

namespace pelluna {
namespace {

std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // Borders that overfill the length shrink in proportion: length 10 with borders 8 and 12 gives
  // fit 0.5 and cuts at 0, 4, 4 and 10. A negative length turns the sign, so the borders still run
  // inwards.
  const float fit = before + after > std::abs(length) ? length / (before + after) : Math::Sign(length);
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

std::vector<FlatVertex> SlicedQuads(const Rect& area, Vector4 border, const Rect& uv, Vector4 uvBorder, Color color,
                                    const Matrix4& transform) {
  const auto xs = Cuts(area.x, area.width, border.x, border.z), ys = Cuts(area.y, area.height, border.y, border.w);
  const auto us = Cuts(uv.x, uv.width, uvBorder.x, uvBorder.z), vs = Cuts(uv.y, uv.height, uvBorder.y, uvBorder.w);
  const Color32 tint = color.ToColor32();
  std::vector<FlatVertex> vertices;
  const auto add = [&](int column, int row) {
    vertices.push_back({transform.MultiplyPoint({xs[column], ys[row], 0}), {us[column], vs[row]}, tint});
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Equal cuts make an empty cell; with no borders only the middle one is left.
      if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
      add(column, row);
      add(column, row + 1);
      add(column + 1, row + 1);
      add(column + 1, row);
    }
  }
  return vertices;
}

}  // namespace pelluna
