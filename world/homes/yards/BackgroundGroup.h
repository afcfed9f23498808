#pragma once

#include "engine/scene/Component.h"
#include "world/homes/property/PropertyGrid.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

/// The scenery behind a property's two far fences. It stands at their corner.
class BackgroundGroup : public Component {
 public:
  static void Describe(Type<BackgroundGroup>& type);
  void OnCreate() override;

  /// Lines the fences with copies of its pieces. A seed always gives the same scenery.
  void SetDimensions(const PropertyGrid& grid, int64_t seed);
  /// Shows what stands beside the tiles that are shown.
  void SetCurrentTile(const Ref<Tile>& tile, DisplayMode displayMode);
  void EnableAll(bool active);

 private:
  Weak<SceneObject> PlaceCopy(const Weak<SceneObject>& piece, float column, float row);

  Weak<SceneObject> cornerPiece;
  Weak<SceneObject> halfPiece;
  List<Weak<SceneObject>> fullPiecesLeft;
  List<Weak<SceneObject>> fullPiecesRight;

  int minOffsetColumn = 0;
  int backRow = 0;
  /// By column.
  List<Weak<SceneObject>> lastRow;
  /// By row.
  List<Weak<SceneObject>> firstColumn;
};

}  // namespace pelluna
