#pragma once

#include <vector>

#include "minigames/fruzzle/model/Piece.h"

namespace pelluna::Fruzzle {

/// What lies where. A cell off the board is not empty, and holds nothing.
class Board {
 public:
  /// Enters a piece, and tells it its cell.
  void Put(Cell cell, const Ref<Piece>& piece);
  /// Moves a piece in the grid at once, and sends it on its way to the new cell.
  void Move(const Ref<Piece>& piece, Cell to);
  /// Takes a piece off the board.
  void Remove(const Ref<Piece>& piece);
  /// Takes everything off, and gives what it took.
  Pieces Clear();
  /// Berries drop into the empty cells below them, down to the first obstacle; gives the moves.
  std::vector<std::pair<Cell, Cell>> Fall();

  Piece* At(Cell cell) const { return cell.IsOnBoard() ? cells[cell].Get() : nullptr; }
  const Ref<Piece>& RefAt(Cell cell) const { return cells[cell]; }
  /// A berry or a cup.
  Piece* BerryAt(Cell cell) const { return IsBerry(cell) ? At(cell) : nullptr; }
  /// In the order of kAllCells.
  Pieces AllBerries() const;

  bool IsEmpty(Cell cell) const { return cell.IsOnBoard() && !cells[cell]; }
  bool IsBerry(Cell cell) const { return At(cell) && At(cell)->IsBerry(); }
  bool IsBox(Cell cell) const { return Is(cell, Piece::Kind::Box); }
  bool IsBug(Cell cell) const { return Is(cell, Piece::Kind::Bug); }
  bool IsObstacle(Cell cell) const { return IsBox(cell) || IsBug(cell); }
  bool IsOpen(Cell cell) const { return IsEmpty(cell) || IsBerry(cell); }
  /// The number of empty cells above the highest piece of a column.
  int EmptyAtTop(int column) const;

  Grid<bool> dirts;
  /// In the order in which they were placed.
  Pieces bugs;

 private:
  bool Is(Cell cell, Piece::Kind kind) const { return At(cell) && At(cell)->kind == kind; }

  Grid<Ref<Piece>> cells;
};

}  // namespace pelluna::Fruzzle
