/*
 * Places items in equal cells and tells how much room they need. ShapeFor turns the number of
 * items and the width into columns and rows, and Extent turns those into a size; measuring and
 * arranging share both. A fixed number of rows goes before a fixed number of columns.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

namespace pelluna {

PELLUNA_COMPONENT(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Field("cell", &GridLayout::cell).Field("spacing", &GridLayout::spacing);
  type.Field("columns", &GridLayout::columns).Field("rows", &GridLayout::rows).Field("stretch", &GridLayout::stretch);
}

void GridLayout::SetCellSize(Vector2 value) {
  if (Change(cell, value)) InvalidateLayout();
}

void GridLayout::SetSpacing(Vector2 value) {
  if (Change(spacing, value)) InvalidateLayout();
}

void GridLayout::SetColumns(int value) {
  if (Change(columns, value)) InvalidateLayout();
}

void GridLayout::SetRows(int value) {
  if (Change(rows, value)) InvalidateLayout();
}

int GridLayout::ColumnsWithin(float width) const {
  // A row has one gap fewer than cells, so one spacing is added first: a width of 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column that
  // just fits.
  return columns > 0 ? columns : std::max(1, Math::FloorToInt((width + spacing.x + 0.01f) / (cell.x + spacing.x)));
}

GridLayout::Shape GridLayout::ShapeFor(size_t itemCount, float width) const {
  const int count = static_cast<int>(itemCount);
  // Without items, `across` would be 0 and divide below.
  if (count == 0) return {};
  // Rounds up: 7 items in 3 rows take 6 / 3 + 1 = 3 columns.
  if (rows > 0) return {(count - 1) / rows + 1, std::min(rows, count)};
  const int across = std::min(ColumnsWithin(width), count);
  return {across, (count - 1) / across + 1};
}

Vector2 GridLayout::Extent(Shape shape) const {
  const Vector2 counts(static_cast<float>(shape.columns), static_cast<float>(shape.rows));
  // Takes off the gap after the last cell, which would make an empty grid negative without the
  // maximum.
  return Vector2::Max(Vector2::Scale(counts, cell + spacing) - spacing, Vector2::Zero());
}

std::optional<float> GridLayout::ContentWidth() const {
  return Extent(ShapeFor(Items().size(), Math::kInfinity)).x + Padding().Total().x;
}

std::optional<float> GridLayout::ContentHeight(float width) const {
  return Extent(ShapeFor(Items().size(), width - Padding().Total().x)).y + Padding().Total().y;
}

void GridLayout::Arrange(const std::vector<UiRect*>& items, const Rect& room) const {
  const Shape shape = ShapeFor(items.size(), room.width);
  const Vector2 alignment = PointOf(GetAlignment());
  Rect block(room.PointAt(alignment) - Vector2::Scale(Extent(shape), alignment), Extent(shape));
  Vector2 step = cell + spacing;
  if (stretch && rows <= 0) {
    block.x = room.x;
    // Shares the width among the columns that fit, not those in use, so a few items do not grow
    // wider than in a full row. A room of 350 with 3 columns and gaps of 10 steps by 120, for
    // cells of 110.
    step.x = (room.width + spacing.x) / static_cast<float>(ColumnsWithin(room.width));
  }
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const auto column = static_cast<float>(rows > 0 ? i / shape.rows : i % shape.columns);
    const auto row = static_cast<float>(rows > 0 ? i % shape.rows : i / shape.columns);
    // Rows go down from the top while y grows upward, so the cell's height is taken off to reach
    // its lower edge.
    items[i]->Place({{block.x + column * step.x, block.YMax() - row * step.y - cell.y}, step - spacing});
  }
}

}  // namespace pelluna
