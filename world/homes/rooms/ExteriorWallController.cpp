/*
 * Lets an exterior wall's surface know the other exterior walls of the scene, and hand its items
 * on when the wall is replaced.
 */
#include "world/homes/rooms/ExteriorWallController.h"

#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/rooms/DoorController.h"

namespace pelluna {

PELLUNA_COMPONENT(ExteriorWallController);

void ExteriorWallController::Start() {
  for (const auto& other : FindAllInScene<ExteriorWallController>()) {
    if (other.Get() != this) adjacentWalls.Add(other);
  }
}

bool ExteriorWallController::InterractsWith(const Weak<FloorController>& other) {
  // IsExactly does not count derived classes, so DoorController needs its own test and other
  // exterior walls do not match.
  return other->IsExactly<DoorController>() || other->IsExactly<WallController>();
}

Promise<> ExteriorWallController::CopyAttributes(const Weak<ExteriorWallController>& source) {
  ordinal = source->ordinal;
  normal = source->normal;
  SetLocalDepth(source->LocalDepth());
  std::vector<PromiseBase> moves;
  for (const auto& object : source->GetObjects()) {
    // The item is read and the old surface forgets it before the object changes parent.
    // Keep::Local leaves it at the same spot relative to the new wall.
    const Item item = object->GetComponent<PlacedItemController>()->GetPlayerItem();
    source->RemoveReferences(item);
    object->SetParent(Object(), Keep::Local);
    moves.push_back(AddItem(item, true, object));
  }
  return AllSettled(moves);
}

}  // namespace pelluna
