/*
 * Works out the size of a property from its pets and sorts its cells into rooms, yard and cells
 * for sale. Resize has to come before BuildRoomIndex, because the border that decides what is on
 * the lot follows from the rows and columns it sets. After rooms are added, UpdateRoomIndex opens
 * up the cells next to them.
 */
#include "world/homes/property/PropertyGrid.h"

#include <algorithm>

#include "world/homes/property/Tile.h"

namespace pelluna {
namespace {

constexpr float Tiles(float count) { return count * Tile::kSize; }

}  // namespace

const std::array<Cell, Cell::kCount>& Cell::All() {
  static const auto cells = [] {
    std::array<Cell, kCount> all;
    for (int i = 0; i < kCount; ++i) all[i] = OfRoomOrdinal(i);
    return all;
  }();
  return cells;
}

Vector3 Cell::Position() const { return {Tiles(column + 0.5f), 0, Tiles(row + 1.0f)}; }

// Four pets give 3 rows of 5 columns. With one pet the two columns start at 2 instead of 1, so
// that they are columns 2 and 3 and still take in the entrance.
void PropertyGrid::Resize(int pets) {
  maxRows = pets <= 3 ? 2 : pets <= 5 ? 3 : pets <= 10 ? 4 : 5;
  maxColumns = pets <= 1 ? 2 : pets == 2 ? 3 : 5;
  minOffsetColumns = pets <= 1 ? 2 : 1;
}

Vector3 PropertyGrid::LotSize() const { return {Tiles(maxColumns + 1.0f), 0, Tiles(maxRows + 2.0f)}; }

Vector3 PropertyGrid::MinBoundary() const { return {Tiles(minOffsetColumns - 0.5f), 0, 0}; }

Vector3 PropertyGrid::MaxBoundary() const { return {Tiles(LastColumn() + 1.0f), 0, Tiles(maxRows + 2.0f)}; }

Vector3 PropertyGrid::MapCameraLocation() const {
  struct Framing {
    float height;
    float zExtra;
  };
  constexpr Framing kByRows[] = {{80, 4.625f}, {95, 0.925f}, {110, 1.85f}, {130, 2.3125f}, {140, 3.7f}};
  // The clamp keeps the index within the five entries: 2 rows use the first, 5 rows the fourth.
  const Framing framing = kByRows[std::clamp(maxRows, 2, 6) - 2];
  return {Tiles(maxColumns + 2.0f * minOffsetColumns) * 0.5f, framing.height,
          Tiles(maxRows + 1.0f) * 0.5f + framing.zExtra};
}

// One row or column changes the depth by 2 and all room depths are odd, so the even values between
// them stay free.
int PropertyGrid::TileDepth(Cell cell, RoomView view) const {
  const auto [row, column] = cell;
  switch (view) {
    case RoomView::North: return 2 * row + 1;
    case RoomView::NorthEast: return 2 * (row + column) + 1;
    case RoomView::East: return 2 * column + 1;
    case RoomView::SouthEast: return 2 * (maxRows + column - row) + 5;
    case RoomView::South: return 2 * (maxRows - row) + 5;
    case RoomView::SouthWest: return 2 * (maxRows + maxColumns - row - column) + 9;
    case RoomView::West: return 2 * (maxColumns - column) + 5;
    case RoomView::NorthWest: return 2 * (maxColumns + row - column) + 5;
    default: return 0;
  }
}

bool PropertyGrid::IsOnLot(Cell cell) const {
  return cell.row >= FirstRow() && cell.row <= LastRow() && cell.column >= FirstColumn() && cell.column <= LastColumn();
}

// The entrance counts even with no room beside it, or the first room could never be joined to
// anything.
bool PropertyGrid::HasNeighbours(Cell cell) const {
  return IsRoom(cell.BackLeft()) || IsRoom(cell.BackRight()) || IsRoom(cell.FrontLeft()) || IsRoom(cell.FrontRight()) ||
         cell == kEntrance;
}

// All rooms are entered first, because the state of every other cell depends on the rooms next to
// it.
void PropertyGrid::BuildRoomIndex(const std::vector<Cell>& rooms, bool isOwner) {
  for (const Cell room : rooms) {
    if (room.CanBeRoom()) SetState(room, TileState::Purchased);
  }
  for (const Cell cell : Cell::All()) {
    if (!IsRoom(cell)) SetState(cell, StateWithoutRoom(cell, isOwner));
  }
}

TileState PropertyGrid::StateWithoutRoom(Cell cell, bool isOwner) const {
  if (!IsOnLot(cell)) return TileState::NotAvailable;
  const bool isBorder =
      cell.row == FirstRow() || cell.row == LastRow() || cell.column == FirstColumn() || cell.column == LastColumn();
  // Tested before the neighbours, so a border cell stays yard even beside a room.
  if (isBorder) return TileState::YardOnly;
  if (!HasNeighbours(cell)) return TileState::NotYetAvailableForPurchase;
  return isOwner ? TileState::AvailableForPurchase : TileState::YardOnly;
}

// Cells put up for sale do not count as rooms, so the order of the loop does not affect the
// result.
void PropertyGrid::UpdateRoomIndex() {
  for (const Cell cell : Cell::All()) {
    if (State(cell) == TileState::NotYetAvailableForPurchase && HasNeighbours(cell)) {
      SetState(cell, TileState::AvailableForPurchase);
    }
  }
}

}  // namespace pelluna
