/*
 * Drives a board from a pop to rest as a state machine with one flag for each phase. A pass
 * changes the grid at once and lists the pieces it moved, and the Step functions wait for that
 * list to empty before they pick the next phase. The usual path is fall, side, boxes and refill,
 * with a way back to the fall when a cup leaves the bottom row. `progressed` is shared by the
 * passes and tells StepRefill whether another round can still change something.
 */
#include "minigames/fruzzle/model/Settler.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostics/Log.h"

namespace pelluna::Fruzzle {

void Settler::Reset() {
  movingBerriesDown = movingBerriesSide = movingBerriesBoxes = addingBerries = false;
  movingBerriesUnderBoxes.clear();
}

void Settler::OnPop(Pieces clearedByBonus) {
  bonusedBerriesSplashed = std::move(clearedByBonus);
  movingBerriesSide = movingBerriesBoxes = false;
  progressed = true;
}

// Passes

void Settler::MoveBerriesDown() {
  movableBerries.clear();
  movingBerriesDown = true;
  MoveCupsForItemLevel();
  // A cup slide takes the whole pass: Fall is not run while the list holds slid cups, so the gaps
  // they leave wait for a later fall pass.
  if (movableBerries.empty()) DropBerries();
  CheckPositions();
}

void Settler::MoveCupsForItemLevel() {
  if (!std::exchange(cupsCanBeMoved, false)) return;
  for (const Cell cell : kAllCells) {
    const Piece* cup = board.BerryAt(cell);
    // A cup that has just slid may turn up again in a cell visited later; the list check keeps it
    // to one step.
    if (!cup || cup->kind != Piece::Kind::Cup || Contains(movableBerries, cup)) continue;

    const Cell below{cell.i, cell.j + 1};
    const Piece* support = board.BerryAt(below);
    if (!board.At(below) || (support && Contains(bonusedBerriesSplashed, support))) continue;

    const Cell left{cell.i - 1, below.j};
    const Cell side = board.IsEmpty(left) ? left : Cell{cell.i + 1, below.j};
    if (board.IsEmpty(side)) Slide(cell, side, movableBerries);
  }
  moveDownAfterMovedCups = true;
}

void Settler::DropBerries() {
  const auto moves = board.Fall();
  for (const auto& move : moves) {
    board.At(move.second)->target = move.second.Position();
    movableBerries.push_back(board.RefAt(move.second));
    progressed = true;
  }
}

void Settler::MoveBerriesSide() {
  movingBerriesSide = true;
  movableBerries2.clear();

  std::array<int, kColumns> tops{};
  for (int column = 0; column < kColumns; ++column) {
    const int empty = board.EmptyAtTop(column);
    // A column with nothing in it counts as 0, which makes `row` negative and rules it out as a
    // destination.
    tops[column] = empty == kRows ? 0 : empty;
  }
  for (int column = 0; column < kColumns; ++column) {
    // A piece slides when a neighbour has exactly two empty cells fewer. With 3 empty cells here
    // and 1 there, `row` is 1: the neighbour's top piece goes from row 1 to row 2, the lowest cell
    // of this gap.
    const int row = tops[column] - 2;
    for (const int source : {column - 1, column + 1}) {
      if (source < 0 || source >= kColumns || tops[source] != row) continue;
      Slide({source, row}, {column, row + 1}, movableBerries2);
      break;
    }
  }
  CheckPositions();
}

std::optional<FreeCells> Settler::CheckCellsUnderBoxes() {
  FreeCells free(board, game.LevelIndex());
  CheckPositions();
  if (!free.Any()) return std::nullopt;
  movingBerriesBoxes = true;
  return free;
}

void Settler::MoveBerriesUnderBoxes(const FreeCells& free) {
  movingBerriesUnderBoxes.clear();
  for (int column = 0; column < kColumns; ++column) {
    const std::vector<int>& rows = free.RowsOf(column);
    const int count = static_cast<int>(rows.size());
    for (int place = count - 1; place >= 0; --place) {
      const Cell cell{column, rows[place]};
      Slide(SourceFor(cell, place, count), cell, movingBerriesUnderBoxes);
    }
  }
  CheckPositions();
}

/// Inner columns are fed from both sides by turns, edges from their one neighbour.
Cell Settler::SourceFor(Cell free, int place, int freeInColumn) const {
  if (free.i == 0 || free.i == kColumns - 1) {
    const Cell diagonal{free.i == 0 ? 1 : free.i - 1, free.j - 1};
    // With one free cell in an edge column and a box on the diagonal, the piece comes from the
    // same row instead: for (0, 4) from (1, 4) rather than (1, 3).
    return freeInColumn == 1 && board.IsBox(diagonal) ? Cell{diagonal.i, free.j} : diagonal;
  }
  // Odd places look left first, even ones right: with two free cells, place 1 takes from column i
  // - 1 and place 0 from i + 1. If neither diagonal holds a berry, Slide moves nothing.
  const int side = place % 2 == 1 ? -1 : 1;
  const Cell preferred{free.i + side, free.j - 1};
  return board.IsBerry(preferred) ? preferred : Cell{free.i - side, free.j - 1};
}

void Settler::AddBerriesAfterMove() {
  addedBerries = game.CreateRefill();
  if (!addedBerries.empty()) progressed = true;
  addingBerries = true;
  CheckPositions();
}

void Settler::Slide(Cell from, Cell to, Pieces& moving) {
  if (!board.IsBerry(from)) return;
  const Ref<Piece> berry = board.RefAt(from);
  board.Move(berry, to);
  moving.push_back(berry);
  progressed = true;
}

void Settler::CheckPositions(float tolerance) {
  for (const Ref<Piece>& berry : board.AllBerries()) {
    std::optional<Vector2>& target = berry->target;
    const float height = berry->cell.Position().y;
    if (!target || std::abs(target->y - height) <= tolerance) continue;
    target->y = height;
    Log::Debug("{} ({}, {})", ++corrections, target->x, target->y);
  }
}

// Phases

void Settler::StepIdle(float distance) {
  if (IsSettling()) return;
  CheckPositions(0);
  for (const Ref<Piece>& berry : board.AllBerries()) berry->MoveTowardTarget(distance);
  // Also once every piece has arrived: a side slide of the last round can take the piece from under another, and the
  // board would rest with a berry hanging over the gap.
  CheckEmptyTilesUnderBerries();
}

void Settler::CheckEmptyTilesUnderBerries() {
  const auto hangs = [this](Cell cell) { return board.IsBerry(cell) && board.IsEmpty({cell.i, cell.j + 1}); };
  if (std::any_of(kAllCells.begin(), kAllCells.end(), hangs)) MoveBerriesDown();
}

// The flags are tested one after another and not as alternatives, so a phase that ends can hand
// over to a later one in the same frame. A return to the fall waits for the next Step.
void Settler::Step(float distance) {
  if (movingBerriesDown) StepFall(distance);
  if (movingBerriesSide) StepSide(distance);
  if (movingBerriesBoxes) StepBoxes(distance);
  if (addingBerries) StepRefill(distance);
}

void Settler::StepFall(float distance) {
  bool collected = false;
  if (!movableBerries.empty()) {
    collected = Advance(movableBerries, distance);
    if (movableBerries.empty()) collected |= CollectBottomRow();
  }
  // A collected cup leaves a gap, so the fall starts again even if other pieces are still on their
  // way. Advance moves the whole board, so they keep moving after the list is cleared.
  if (collected) {
    MoveBerriesDown();
  } else if (movableBerries.empty()) {
    movingBerriesDown = false;
    MoveBerriesSide();
  }
}

void Settler::StepSide(float distance) {
  if (!movableBerries2.empty()) {
    Advance(movableBerries2, distance);
    return;
  }
  movingBerriesSide = false;
  if (CollectBottomRow()) {
    MoveBerriesDown();
  } else if (const auto free = CheckCellsUnderBoxes()) {
    MoveBerriesUnderBoxes(*free);
  } else {
    AddBerriesAfterMove();
  }
}

void Settler::StepBoxes(float distance) {
  if (!movingBerriesUnderBoxes.empty()) {
    Advance(movingBerriesUnderBoxes, distance);
    return;
  }
  CollectBottomRow();
  movingBerriesBoxes = false;
  MoveBerriesDown();
  if (movableBerries.empty()) {
    movingBerriesDown = false;
    AddBerriesAfterMove();
  }
}

void Settler::StepRefill(float distance) {
  if (!addedBerries.empty()) {
    Advance(addedBerries, distance, false);
    return;
  }
  addingBerries = false;
  // Some free cells are out of every piece's reach. Starting over for those would never end.
  if (std::exchange(progressed, false) && CheckCellsUnderBoxes()) {
    MoveBerriesSide();
  } else if (std::exchange(moveDownAfterMovedCups, false)) {
    MoveBerriesDown();
  } else {
    // Left up for the next move: the first refill phase that gets to this choice lowers it and
    // falls again, and the one after that finds it down and ends here.
    moveDownAfterMovedCups = true;
    game.OnBoardAtRest();
  }
}

/// Moves every piece that has somewhere to go, and takes those that had arrived off the list. True if one of them
/// was a cup that has reached the bottom.
bool Settler::Advance(Pieces& moving, float distance, bool collectCups) {
  bool collected = false;
  // Arrival is tested before moving, so a piece that gets home in this call stays listed until the
  // next one.
  std::erase_if(moving, [&](const Ref<Piece>& berry) {
    if (berry->onBoard && !berry->HasArrived()) return false;
    if (collectCups) collected |= CollectIfHome(berry.Get());
    return true;
  });
  for (const Ref<Piece>& berry : board.AllBerries()) berry->MoveTowardTarget(distance);
  return collected;
}

bool Settler::CollectIfHome(Piece* piece) {
  if (!piece || !piece->onBoard || piece->kind != Piece::Kind::Cup || piece->cell.j != kBottomRow ||
      !piece->HasArrived()) {
    return false;
  }
  // Taken before the removal, after which the cell can no longer give the cup to OnCupCollected.
  const Ref<Piece> cup = board.RefAt(piece->cell);
  board.Remove(cup);
  progressed = true;
  game.OnCupCollected(cup);
  return true;
}

bool Settler::CollectBottomRow() {
  bool collected = false;
  // `|=` does not short-circuit, so cups in the other columns are collected as well after a first
  // hit.
  for (int column = 0; column < kColumns; ++column) collected |= CollectIfHome(board.BerryAt({column, kBottomRow}));
  return collected;
}

}  // namespace pelluna::Fruzzle
