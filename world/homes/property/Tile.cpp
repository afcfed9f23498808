/*
 * Tests whether a position lies on a tile, and which cells count as shown around it.
 */
#include "world/homes/property/Tile.h"

namespace pelluna {

bool Tile::Contains(Vector3 position) const {
  return xMin <= position.x && position.x < xMax && zMin <= position.z && position.z < zMax;
}

bool Tile::Shows(int otherRow, int otherColumn, DisplayMode mode) const {
  if (mode == DisplayMode::OneRoom) return otherRow == row && otherColumn == column;
  if (mode != DisplayMode::FourRooms) return true;
  // For a current tile at (2,3) the four cells are (2,3), (3,3), (2,2) and (3,2).
  return (otherRow == row || otherRow == row + 1) && (otherColumn == column || otherColumn == column - 1);
}

std::string Tile::ToString() const { return fmt::format("Tile({},{})={}", row, column, parent->Name()); }

}  // namespace pelluna
