#pragma once

#include "engine/ui/layout/Layout.h"

namespace pelluna {

/// Puts children into cells of one size, row by row from the top left, as many to a row as fit.
class GridLayout final : public Layout {
 public:
  GridLayout() : Layout(Alignment::Top) {}
  static void Describe(Type<GridLayout>& type);

  Vector2 CellSize() const { return cell; }
  void SetCellSize(Vector2 value);
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value);
  /// Above 0, fixes the number of cells in a row.
  int Columns() const { return columns; }
  void SetColumns(int value);
  /// Above 0, fixes the number of rows, and the grid fills column by column, as suits a list that scrolls sideways.
  int Rows() const { return rows; }
  void SetRows(int value);

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

 protected:
  void Arrange(const std::vector<UiRect*>& items, const Rect& room) const override;

 private:
  struct Shape {
    int columns = 0;
    int rows = 0;
  };

  int ColumnsWithin(float width) const;
  Shape ShapeFor(size_t itemCount, float width) const;
  Vector2 Extent(Shape shape) const;

  Vector2 cell{100, 100};
  Vector2 spacing;
  int columns = 0;
  int rows = 0;
  /// Widens the cells so that a full row is as wide as the grid.
  bool stretch = false;
};

}  // namespace pelluna
