#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/math/Vector3.h"
#include "core/text/Enum.h"
#include "world/homes/rooms/RoomView.h"

namespace pelluna {

PELLUNA_ENUM(TileState, NotAvailable, YardOnly, NotYetAvailableForPurchase, AvailableForPurchase, Purchased);

/// A place on the grid. Sides are named as the default camera sees them.
struct Cell {
  static constexpr int kSide = 7;
  static constexpr int kCount = kSide * kSide;

  static constexpr Cell OfRoomOrdinal(int ordinal) { return {ordinal / kSide, ordinal % kSide}; }
  /// Row by row.
  static const std::array<Cell, kCount>& All();

  constexpr int Index() const { return row * kSide + column; }
  constexpr bool Exists() const { return row >= 0 && row < kSide && column >= 0 && column < kSide; }
  /// The outermost cells are always yard.
  constexpr bool CanBeRoom() const { return row > 0 && row < kSide - 1 && column > 0 && column < kSide - 1; }
  constexpr Cell FrontLeft() const { return {row - 1, column}; }
  constexpr Cell FrontRight() const { return {row, column + 1}; }
  constexpr Cell BackLeft() const { return {row, column - 1}; }
  constexpr Cell BackRight() const { return {row + 1, column}; }
  /// Of its tile, within the property.
  Vector3 Position() const;

  constexpr bool operator==(const Cell&) const = default;

  int row = 0;
  int column = 0;
};

/// The plan of a property: how large it is, and which cells are rooms, yard or for sale.
class PropertyGrid {
 public:
  /// Where the first room and the front door are.
  static constexpr Cell kEntrance{1, 3};
  static constexpr int kMostRooms = 25;
  /// Each property that was acquired earlier accounts for this many pets.
  static constexpr int kPetsPerProperty = 10;

  /// Sets the size for the pets that count for this property.
  void Resize(int pets);
  int RoomCapacity() const { return maxRows * maxColumns; }
  Vector3 LotSize() const;
  Vector3 MinBoundary() const;
  Vector3 MaxBoundary() const;
  Vector3 MapCameraLocation() const;
  /// The drawing depth of a room: larger is farther from the camera.
  int TileDepth(Cell cell, RoomView view) const;

  // The yard's border, one cell around the rooms.
  int FirstRow() const { return minOffsetRows - 1; }
  int LastRow() const { return minOffsetRows + maxRows; }
  int FirstColumn() const { return minOffsetColumns - 1; }
  int LastColumn() const { return minOffsetColumns + maxColumns; }
  bool IsOnLot(Cell cell) const;

  /// NotAvailable beyond the grid.
  TileState State(Cell cell) const { return cell.Exists() ? states.at(cell.Index()) : TileState::NotAvailable; }
  void SetState(Cell cell, TileState state) { states.at(cell.Index()) = state; }
  bool IsRoom(Cell cell) const { return State(cell) == TileState::Purchased; }
  bool IsYard(Cell cell) const { return !IsRoom(cell) && State(cell) != TileState::NotAvailable; }
  /// Whether a room here would join the house.
  bool HasNeighbours(Cell cell) const;

  /// Gives every cell its state. Only the owner sees cells for sale.
  void BuildRoomIndex(const std::vector<Cell>& rooms, bool isOwner);
  /// Puts the cells beside new rooms up for sale.
  void UpdateRoomIndex();

  int maxRows = 0;
  int maxColumns = 0;
  int minOffsetRows = 1;
  int minOffsetColumns = 1;

 private:
  TileState StateWithoutRoom(Cell cell, bool isOwner) const;

  std::array<TileState, Cell::kCount> states{};
};

}  // namespace pelluna
