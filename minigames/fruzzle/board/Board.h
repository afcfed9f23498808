#pragma once

#include <vector>

#include "core/object/Ref.h"
#include "minigames/fruzzle/board/Grid.h"

namespace pelluna {
class SceneObject;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class Berry;
class Bug;
class Dirt;

using Berries = std::vector<Weak<Berry>>;

bool Contains(const Berries& berries, const Weak<Berry>& berry);

/// What lies where. A destroyed piece leaves its cell empty. A cell off the board is not empty, and holds nothing.
class Board {
 public:
  /// Enters a piece, and tells it its cell.
  void Put(Cell cell, const Weak<SceneObject>& piece);
  /// Moves a piece in the grid at once, and sends it on its way to the new cell.
  void Move(const Weak<Berry>& berry, Cell to);
  /// Destroys every piece and tile inside the call.
  void Clear();

  Weak<SceneObject> At(Cell cell) const { return cell.IsOnBoard() ? cells[cell] : nullptr; }
  /// A berry or a cup.
  Weak<Berry> BerryAt(Cell cell) const;
  /// In the order of kAllCells.
  Berries AllBerries() const;

  bool IsEmpty(Cell cell) const { return cell.IsOnBoard() && !cells[cell]; }
  bool IsBerry(Cell cell) const { return HasTag(cell, "Berry"); }
  bool IsBox(Cell cell) const { return HasTag(cell, "Box"); }
  bool IsBug(Cell cell) const { return HasTag(cell, "Bug"); }
  bool IsObstacle(Cell cell) const { return IsBox(cell) || IsBug(cell); }
  bool IsOpen(Cell cell) const { return IsEmpty(cell) || IsBerry(cell); }
  /// The number of empty cells above the highest piece of a column.
  int EmptyAtTop(int column) const;

  Grid<Weak<Dirt>> dirts;
  std::vector<Weak<Bug>> bugs;

 private:
  bool HasTag(Cell cell, std::string_view tag) const;

  Grid<Weak<SceneObject>> cells;
};

}  // namespace pelluna::Fruzzle
