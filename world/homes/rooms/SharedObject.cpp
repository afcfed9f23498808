/*
 * Decides whether a piece on the border of two tiles is shown, and switches its renderers and the
 * colliders of its items together, so that what is not drawn does not catch clicks either.
 */
#include "world/homes/rooms/SharedObject.h"

#include "engine/render/Renderer.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {

PELLUNA_COMPONENT(SharedObject);

void SharedObject::Describe(Type<SharedObject>& type) {
  type.Field("adjacentRow", &SharedObject::adjacentRow).Field("adjacentColumn", &SharedObject::adjacentColumn);
}

void SharedObject::EnableSharedComponent(bool isVisible, const Weak<SceneObject>& parent) {
  HomePieces::ShowAllRenderers(parent, isVisible);
  for (const auto& item : parent->FindAllInChildren<PlacedItemController>()) item->EnableCollider(isVisible);
}

// One enabled renderer is enough; a piece with none counts as hidden.
bool SharedObject::IsVisible() const {
  for (const auto& renderer : FindAllInChildren<Renderer>()) {
    if (renderer->IsEnabled()) return true;
  }
  return false;
}

bool SharedObject::IsSharedComponentEnabled(int row, int column, const Ref<Tile>& currentTile,
                                            DisplayMode displayMode) const {
  // A piece of tile (2, 3) with the offset (0, 1) is shown when the current tile shows (2, 4) or
  // (2, 3). Without a current tile it is hidden.
  return currentTile && (currentTile->Shows(row + adjacentRow, column + adjacentColumn, displayMode) ||
                         currentTile->Shows(row, column, displayMode));
}

}  // namespace pelluna
