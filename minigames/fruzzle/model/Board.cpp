/*
 * Keeps the grid, each piece's own cell and the list of bugs in step as pieces are entered, moved
 * and removed. Rows count downward, so j = 0 is the top of a column.
 */
#include "minigames/fruzzle/model/Board.h"

#include <algorithm>

namespace pelluna::Fruzzle {

bool Contains(const Pieces& pieces, const Piece* piece) {
  return std::any_of(pieces.begin(), pieces.end(), [piece](const Ref<Piece>& each) { return each.Get() == piece; });
}

void Piece::MoveTowardTarget(float distance) {
  if (!target || HasArrived()) return;
  position = Vector2::MoveTowards(position, *target, distance);
}

void Board::Put(Cell cell, const Ref<Piece>& piece) {
  cells[cell] = piece;
  piece->cell = cell;
  if (piece->kind == Piece::Kind::Bug) bugs.push_back(piece);
}

void Board::Move(const Ref<Piece>& piece, Cell to) {
  // When a column falls, the piece above may have been entered in the old cell already.
  if (cells[piece->cell].Get() == piece.Get()) cells[piece->cell] = nullptr;
  cells[to] = piece;
  piece->cell = to;
  piece->target = to.Position();
}

void Board::Remove(const Ref<Piece>& piece) {
  piece->onBoard = false;
  // The slot is emptied only if it still holds this piece, so another piece entered there stays.
  if (piece->cell.IsOnBoard() && cells[piece->cell].Get() == piece.Get()) cells[piece->cell] = nullptr;
  std::erase_if(bugs, [&](const Ref<Piece>& bug) { return bug.Get() == piece.Get(); });
}

Pieces Board::Clear() {
  Pieces removed;
  for (const Cell cell : kAllCells) {
    if (!cells[cell]) continue;
    cells[cell]->onBoard = false;
    removed.push_back(std::exchange(cells[cell], nullptr));
  }
  // The pieces themselves live on in the returned list, marked as off the board.
  bugs.clear();
  dirts = {};
  return removed;
}

std::vector<std::pair<Cell, Cell>> Board::Fall() {
  const auto moves =
      cells.Fall([this](Cell cell) { return IsBerry(cell); }, [this](Cell cell) { return IsObstacle(cell); });
  // The grid has already moved the pieces, so each is found at its new cell. Unlike Move, this
  // sets no target; the caller has the returned moves to work from.
  for (const auto& [from, to] : moves) cells[to]->cell = to;
  return moves;
}

Pieces Board::AllBerries() const {
  Pieces berries;
  for (const Cell cell : kAllCells) {
    if (IsBerry(cell)) berries.push_back(cells[cell]);
  }
  return berries;
}

int Board::EmptyAtTop(int column) const {
  // IsEmpty is false off the board, which ends the count at the bottom of an empty column.
  int count = 0;
  while (IsEmpty({column, count})) ++count;
  return count;
}

}  // namespace pelluna::Fruzzle
