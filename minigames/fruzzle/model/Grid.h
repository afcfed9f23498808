#pragma once

#include "core/math/Vector2.h"
#include "minigames/common/GridBoard.h"
#include "minigames/fruzzle/Constants.h"

namespace pelluna::Fruzzle {

inline constexpr int kColumns = Constants::CELLS_IN_ROW;
inline constexpr int kRows = Constants::CELLS_IN_COLUMN;
inline constexpr int kBottomRow = kRows - 1;
inline constexpr float kCellPitch = 1.95f;

/// Column i from the left, row j from the top.
struct Cell {
  int i = 0;
  int j = 0;

  bool operator==(const Cell&) const = default;

  bool IsOnBoard() const { return i >= 0 && i < kColumns && j >= 0 && j < kRows; }
  /// In the board's space.
  Vector2 Position() const { return {kCellPitch * static_cast<float>(i), -kCellPitch * static_cast<float>(j)}; }
};

/// One value for each cell.
template <class T>
using Grid = GridBoard<T, kColumns, kRows, Cell>;

/// Column by column from the left, each from the top: the order in which every rule walks the board.
inline constexpr auto kAllCells = Grid<bool>::Cells();

}  // namespace pelluna::Fruzzle
