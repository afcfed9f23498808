#pragma once

#include "engine/scene/Component.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

/// Marks a piece that borders two tiles, and is drawn when either of them is shown.
class SharedObject : public Component {
 public:
  static void Describe(Type<SharedObject>& type);
  /// Shows or hides all that is below `parent`. Hidden items cannot be clicked.
  static void EnableSharedComponent(bool isVisible, const Weak<SceneObject>& parent);

  bool IsVisible() const;
  /// The row and column are those of the tile that owns the piece.
  bool IsSharedComponentEnabled(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) const;

  // From the tile that owns the piece to the other one.
  int adjacentRow = 0;
  int adjacentColumn = 0;
};

}  // namespace pelluna
