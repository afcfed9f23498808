#pragma once

#include <array>
#include <utility>
#include <vector>

namespace pelluna {

/// Column i from the left, row j from the top.
struct GridCell {
  int i = 0;
  int j = 0;

  bool operator==(const GridCell&) const = default;
};

/// One value for each cell of a board of Columns by Rows, such as a piece or nothing, with the moves that board games
/// share: swaps, falls into the empty cells below, and runs of equal values. A value that tests false is empty.
/// `CellType` is any struct with `i` and `j`, so that a game can keep a cell type of its own.
template <class T, int Columns, int Rows, class CellType = GridCell>
class GridBoard {
 public:
  static constexpr int kColumns = Columns;
  static constexpr int kRows = Rows;

  static constexpr bool IsOnBoard(CellType cell) {
    return cell.i >= 0 && cell.i < Columns && cell.j >= 0 && cell.j < Rows;
  }

  /// Column by column from the left, each from the top: the order in which to walk the board.
  static constexpr std::array<CellType, Columns * Rows> Cells() {
    std::array<CellType, Columns * Rows> cells{};
    for (int index = 0; index < Columns * Rows; ++index) {
      cells[index].i = index / Rows;
      cells[index].j = index % Rows;
    }
    return cells;
  }

  T& operator[](CellType cell) { return values.at(cell.i).at(cell.j); }
  const T& operator[](CellType cell) const { return values.at(cell.i).at(cell.j); }

  bool IsEmpty(CellType cell) const { return IsOnBoard(cell) && !(*this)[cell]; }
  void Swap(CellType first, CellType second) { std::swap((*this)[first], (*this)[second]); }

  /// How far the value in a cell would fall: the empty cells below it, down to the first that `blocks`. Other
  /// values in between do not stop the count.
  template <class Blocks>
  int FallDistance(CellType cell, Blocks blocks) const {
    int count = 0;
    for (CellType below{cell.i, cell.j + 1}; IsOnBoard(below) && !blocks(below); ++below.j) count += IsEmpty(below);
    return count;
  }

  /// Lets every value that `falls` drop by its fall distance, at once. Gives the moves, from and to, top first.
  template <class Falls, class Blocks>
  std::vector<std::pair<CellType, CellType>> Fall(Falls falls, Blocks blocks) {
    std::vector<std::pair<CellType, CellType>> moves;
    for (const CellType cell : Cells()) {
      if (IsEmpty(cell) || !falls(cell)) continue;
      const int distance = FallDistance(cell, blocks);
      if (distance > 0) moves.push_back({cell, CellType{cell.i, cell.j + distance}});
    }
    std::vector<T> moving;
    for (const auto& [from, to] : moves) moving.push_back(std::exchange((*this)[from], T{}));
    for (size_t index = 0; index < moves.size(); ++index) (*this)[moves[index].second] = std::move(moving[index]);
    return moves;
  }

  /// Runs of at least `length` cells in a row or a column whose values are `same` as their neighbour's: the rows from
  /// the top, then the columns from the left.
  template <class Same>
  std::vector<std::vector<CellType>> FindMatches(int length, Same same) const {
    std::vector<std::vector<CellType>> runs;
    const auto scan = [&](CellType start, int di, int dj, int steps) {
      std::vector<CellType> run;
      for (int step = 0; step <= steps; ++step) {
        const CellType cell{start.i + di * step, start.j + dj * step};
        const bool goesOn = step < steps && !IsEmpty(cell) && (run.empty() || same(run.back(), cell));
        if (goesOn) {
          run.push_back(cell);
          continue;
        }
        if (std::ssize(run) >= length) runs.push_back(run);
        run.clear();
        if (step < steps && !IsEmpty(cell)) run.push_back(cell);
      }
    };
    for (int row = 0; row < Rows; ++row) scan(CellType{0, row}, 1, 0, Columns);
    for (int column = 0; column < Columns; ++column) scan(CellType{column, 0}, 0, 1, Rows);
    return runs;
  }

 private:
  std::array<std::array<T, Rows>, Columns> values{};
};

}  // namespace pelluna
