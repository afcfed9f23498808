#pragma once

#include <array>

#include "core/math/Vector2.h"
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

/// Column by column from the left, each from the top: the order in which every rule walks the board.
inline constexpr auto kAllCells = [] {
  std::array<Cell, kColumns * kRows> cells;
  for (int index = 0; index < kColumns * kRows; ++index) cells[index] = {index / kRows, index % kRows};
  return cells;
}();

/// One value for each cell.
template <class T>
class Grid {
 public:
  T& operator[](Cell cell) { return values.at(cell.i).at(cell.j); }
  const T& operator[](Cell cell) const { return values.at(cell.i).at(cell.j); }

 private:
  std::array<std::array<T, kRows>, kColumns> values{};
};

}  // namespace pelluna::Fruzzle
