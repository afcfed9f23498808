#pragma once

#include <array>
#include <vector>

#include "minigames/fruzzle/model/Grid.h"

namespace pelluna::Fruzzle {

class Board;

/// The empty cells under boxes and bugs, which only a slide from a neighbouring column can fill. A few levels, whose
/// obstacles form walls and stairs, have rules of their own.
class FreeCells {
 public:
  FreeCells(const Board& board, int levelID);

  bool Any() const;
  /// In the order in which they were found.
  const std::vector<int>& RowsOf(int column) const { return freeCellsIndexes.at(column); }

 private:
  void SearchUnderBox(Cell box);
  void SearchUnderBug(Cell bug);
  bool HasOpenSide(Cell cell) const;
  bool IsWalledInByBugs(Cell bug) const;

  void ScanWhileEmpty(int column, int fromRow);
  void ScanToObstacle(Cell above);
  void ScanDiagonals(Cell above);
  void ScanUnderCross(Cell above);
  void Add(Cell cell);

  const Board& board;
  int levelID;
  std::array<std::vector<int>, kColumns> freeCellsIndexes;
};

}  // namespace pelluna::Fruzzle
