/*
 * Keeps the scene objects of the board by cell. Placing and moving update the grid and the berry's
 * own cell together, and the two must agree, because a move starts from the cell the berry names.
 * Queries go by the tag of the object in the cell.
 */
#include "minigames/fruzzle/board/Board.h"

#include <algorithm>

#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Bug.h"
#include "minigames/fruzzle/board/Dirt.h"

namespace pelluna::Fruzzle {

bool Contains(const Berries& berries, const Weak<Berry>& berry) {
  return std::find(berries.begin(), berries.end(), berry) != berries.end();
}

void Board::Put(Cell cell, const Weak<SceneObject>& piece) {
  cells[cell] = piece;
  if (const Weak<Berry> berry = piece->GetComponent<Berry>()) berry->cell = cell;
  if (const Weak<Bug> bug = piece->GetComponent<Bug>()) {
    bug->cell = cell;
    // Each call adds to the list, so a fly must be put on the board once.
    bugs.push_back(bug);
  }
}

void Board::Move(const Weak<Berry>& berry, Cell to) {
  // When a column falls, the piece above may have been entered in the old cell already.
  if (cells[berry->cell] == berry->Object()) cells[berry->cell] = nullptr;
  cells[to] = berry->Object();
  berry->cell = to;
  berry->targetTransform = to.Position();
}

void Board::Clear() {
  for (const Cell cell : kAllCells) {
    // The cells hold weak references and so become empty by themselves; the list of flies would
    // keep dead entries and is cleared below.
    DestroyNow(cells[cell]);
    if (dirts[cell]) DestroyNow(dirts[cell]->Object());
  }
  bugs.clear();
}

Weak<Berry> Board::BerryAt(Cell cell) const { return IsBerry(cell) ? cells[cell]->GetComponent<Berry>() : nullptr; }

Berries Board::AllBerries() const {
  Berries berries;
  for (const Cell cell : kAllCells) {
    if (Weak<Berry> berry = BerryAt(cell)) berries.push_back(std::move(berry));
  }
  return berries;
}

int Board::EmptyAtTop(int column) const {
  // Row 0 is the top. With rows 0 and 1 empty and a piece in row 2 the count is 2; in an empty
  // column the bottom edge ends the loop.
  int count = 0;
  while (IsEmpty({column, count})) ++count;
  return count;
}

bool Board::HasTag(Cell cell, std::string_view tag) const {
  return cell.IsOnBoard() && cells[cell] && cells[cell]->HasTag(tag);
}

}  // namespace pelluna::Fruzzle
