/*
 * Handles the doors placed in a wall: it snaps them along the wall, decides whether one may be
 * removed, and folds them. The placing itself is left to WallController. doorsFolded carries the
 * last FoldDoors call over to doors that AddItem brings in later.
 */
#include "world/homes/rooms/DoorController.h"

#include <cmath>

#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/rooms/Door.h"
#include "world/homes/rooms/ExteriorWallController.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/rooms/SharedObject.h"

namespace pelluna {
namespace {

// Puts the door's edges half a unit off the whole steps from the center. With the center at 0, a
// point of 2.3 becomes 2 for a size of 1, with edges at 1.5 and 2.5, and 2.5 for a size of 2, with
// edges at 1.5 and 3.5.
float SnapAlong(float point, float center, float size) {
  return std::nearbyint(point - center - 0.5f - size / 2) + center + 0.5f + size / 2;
}

}  // namespace

PELLUNA_COMPONENT(DoorController);

void DoorController::Describe(Type<DoorController>& type) {
  type.Field("overrideRemove", &DoorController::overrideRemove).Field("allowEditing", &DoorController::allowEditing);
}

void DoorController::OnCreate() {
  WallController::OnCreate();
  Object()->SetLayer(Layer::kDropTargets);
}

bool DoorController::InterractsWith(const Weak<FloorController>& other) {
  // Exact types are asked for, so a class derived from WallController, such as this one, does not
  // count.
  return other->IsExactly<WallController>() || other->IsExactly<ExteriorWallController>();
}

bool DoorController::AllowRemoval(const Item& playerItem) {
  if (overrideRemove) return true;
  const auto object = GetObject(playerItem->oid);
  // FindPath gets this wall and the door in question, or null if the item has no object or no
  // Door, and its result decides. overrideRemove skips the question altogether.
  return roomParent->FindPath(this, object ? object->GetComponent<Door>() : nullptr);
}

Vector3 DoorController::SnapToGrid(Vector3 point, Vector3) {
  const Vector3 center = ContainerBounds().center;
  // The height is fixed even in advanced editing, which frees only the position along the wall.
  point.y = center.y;
  if (AdvancedEditingEvent::IsOn()) return point;
  // A wall that faces left or right runs along z, so that axis is snapped; the others run along x.
  if (normal == Vector3::Left() || normal == Vector3::Right()) {
    point.z = SnapAlong(point.z, center.z, objectSize.z);
  } else {
    point.x = SnapAlong(point.x, center.x, objectSize.x);
  }
  return point;
}

Promise<Weak<SceneObject>> DoorController::AddItem(Item playerItem, bool active, Weak<SceneObject> transferred) {
  const auto object = co_await WallController::AddItem(playerItem, active, transferred);
  if (const auto placed = object ? object->GetComponent<PlacedItemController>() : nullptr) {
    placed->SetAllowEditing(allowEditing);
  }
  // The flag is read after the wait, so a FoldDoors call made in the meantime counts. The new door
  // is laid flat at once, without the animation.
  if (const auto door = object ? object->GetComponent<Door>() : nullptr; door && doorsFolded) door->Fold(true, true);
  co_return object;
}

void DoorController::FoldDoors(bool folded) {
  // Stored before the doors are told, and kept even if there are none yet. Inactive doors are told
  // too.
  doorsFolded = folded;
  for (const auto& door : Object()->FindAllInChildren<Door>(Inactive::Include)) door->Fold(folded);
}

void DoorController::EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile,
                                            DisplayMode displayMode) {
  // Needs a SharedObject on this same object, which decides whether the whole object is shown.
  const bool shown = GetComponent<SharedObject>()->IsSharedComponentEnabled(row, column, currentTile, displayMode);
  SharedObject::EnableSharedComponent(shown, Object());
}

}  // namespace pelluna
