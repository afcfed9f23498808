/*
 * Lists, for each column, the empty cells below boxes and bugs. The constructor does all the work:
 * it walks the board once, picks a scan for each obstacle by its level and its neighbours, and the
 * scans record what they find through Add. The lists are a snapshot, so a board that changes later
 * needs a new object.
 */
#include "minigames/fruzzle/model/FreeCells.h"

#include <algorithm>

#include "minigames/fruzzle/model/Board.h"

namespace pelluna::Fruzzle {

namespace {

constexpr int kCrossLevel = 21;
constexpr int kTerracesLevel = 22;
constexpr int kStairsLevel = 24;
constexpr int kFunnelLevel = 28;

constexpr int kMiddleColumn = kColumns / 2;

Cell Left(Cell cell) { return {cell.i - 1, cell.j}; }
Cell Right(Cell cell) { return {cell.i + 1, cell.j}; }

}  // namespace

FreeCells::FreeCells(const Board& board, int levelID) : board(board), levelID(levelID) {
  for (const Cell cell : kAllCells) {
    if (board.IsBox(cell)) SearchUnderBox(cell);
    if (board.IsBug(cell)) SearchUnderBug(cell);
  }
}

bool FreeCells::Any() const {
  return std::any_of(freeCellsIndexes.begin(), freeCellsIndexes.end(), [](const auto& rows) { return !rows.empty(); });
}

void FreeCells::SearchUnderBox(Cell box) {
  const int fromMiddle = std::abs(box.i - kMiddleColumn);
  if (levelID == kTerracesLevel) {
    if (HasOpenSide(box)) ScanWhileEmpty(box.i, box.j + 1);
    const bool inWall = board.IsObstacle(Left(box)) || board.IsObstacle(Right(box));
    // Both scans can run for one box, when one side is open and the other is an obstacle. Add
    // drops the rows that they share.
    if (fromMiddle <= 1 && inWall) ScanWhileEmpty(box.i, box.j + 2);
  } else if (levelID == kFunnelLevel) {
    // The start drops one row for each column away from the middle: under a box at {2, 4} it is
    // row 5, under one at {0, 4} row 7.
    ScanWhileEmpty(box.i, box.j + std::max(fromMiddle, 1));
  } else {
    ScanWhileEmpty(box.i, box.j + 1);
  }
}

void FreeCells::SearchUnderBug(Cell bug) {
  const bool atEdge = bug.i == 0 || bug.i == kColumns - 1;
  // Tested before the open sides, because on this level an inner bug right of the middle goes by
  // IsWalledInByBugs instead.
  if (levelID == kStairsLevel && bug.i >= kMiddleColumn && !atEdge) {
    IsWalledInByBugs(bug) ? ScanDiagonals(bug) : ScanToObstacle(bug);
  } else if (HasOpenSide(bug)) {
    ScanToObstacle(bug);
  } else if (levelID == kStairsLevel) {
    if (bug.i == kColumns - 1) ScanDiagonals(bug);
  } else if (!atEdge) {
    levelID == kCrossLevel ? ScanUnderCross(bug) : ScanDiagonals(bug);
  }
}

bool FreeCells::HasOpenSide(Cell cell) const { return board.IsOpen(Left(cell)) || board.IsOpen(Right(cell)); }

bool FreeCells::IsWalledInByBugs(Cell bug) const {
  const auto isWayIn = [this](Cell side) {
    return board.IsBerry(side) || (board.IsEmpty(side) && board.IsBug({side.i, side.j - 1}));
  };
  return !isWayIn(Left(bug)) && !isWayIn(Right(bug));
}

void FreeCells::ScanWhileEmpty(int column, int fromRow) {
  for (Cell cell{column, fromRow}; board.IsEmpty(cell); ++cell.j) Add(cell);
}

void FreeCells::ScanToObstacle(Cell above) {
  // Passes over berries and goes on below them, where ScanWhileEmpty would stop.
  for (Cell cell{above.i, above.j + 1}; board.IsOpen(cell); ++cell.j) {
    if (board.IsEmpty(cell)) Add(cell);
  }
}

void FreeCells::ScanDiagonals(Cell above) {
  const auto isStacked = [this](Cell side) {
    return board.IsBerry({side.i, side.j - 2}) && board.IsBerry({side.i, side.j - 1});
  };
  // Goes down to the bottom row, even past obstacles. Cell {3, 6} counts if berries stand at {2,
  // 4} and {2, 5}, or at {4, 4} and {4, 5}.
  for (Cell cell{above.i, above.j + 1}; cell.IsOnBoard(); ++cell.j) {
    if (board.IsEmpty(cell) && (isStacked(Left(cell)) || isStacked(Right(cell)))) Add(cell);
  }
}

void FreeCells::ScanUnderCross(Cell above) {
  constexpr int kBarRow = 4;
  const auto isFed = [this](Cell side) {
    const Cell source{side.i, side.j - 2};
    return board.At(source) && !board.IsBug(source);
  };
  for (Cell cell{above.i, above.j + 1}; board.IsOpen(cell); ++cell.j) {
    if (board.IsEmpty(cell) && (cell.j < kBarRow || isFed(Left(cell)) || isFed(Right(cell)))) Add(cell);
  }
}

void FreeCells::Add(Cell cell) {
  std::vector<int>& rows = freeCellsIndexes.at(cell.i);
  if (std::find(rows.begin(), rows.end(), cell.j) == rows.end()) rows.push_back(cell.j);
}

}  // namespace pelluna::Fruzzle
