/*
 * Lets decorations hang on an interior wall and carries a change of wall style over to its
 * neighbours. The three methods for meshes first let the base class change this wall, then call
 * the same method on the walls that Followers returns, with this wall as the source. AddItem and
 * UpdateDepth both hand the wall's LocalDepth to the MaskDepth of what hangs on it, the one as an
 * object arrives, the other for those already there.
 */
#include "world/homes/rooms/WallController.h"

#include <cmath>

#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/rooms/DoorController.h"
#include "world/homes/rooms/ExteriorWallController.h"
#include "world/homes/rooms/MaskDepth.h"

namespace pelluna {

PELLUNA_COMPONENT(WallController);

void WallController::Describe(Type<WallController>& type) {
  type.Field("adjacentWalls", &WallController::adjacentWalls);
}

void WallController::OnCreate() {
  FloorController::OnCreate();
  Object()->SetLayer(Layer::kWalls);
}

bool WallController::ContainerValidItem(const Item& playerItem) {
  return FloorController::ContainerValidItem(playerItem) && !playerItem->item->isPresentable;
}

bool WallController::IsReplacement(const Item& playerItem) { return HomePieces::HasCategory(playerItem, "Wall"); }

bool WallController::InterractsWith(const Weak<FloorController>& other) {
  return other->IsExactly<DoorController>() || other->IsExactly<ExteriorWallController>();
}

bool WallController::Stands() const { return Object()->LocalScale().y > 0; }

// Snaps to the nearest half: 1.3 doubles to 2.6, rounds to 3 and comes back as 1.5. Under the
// default rounding mode a tie goes to the even number, so 0.25 becomes 0 and 0.75 becomes 1.
float WallController::Metric1(float oldValue) { return static_cast<float>(std::nearbyint(oldValue * 2.0) * 0.5); }

Promise<Weak<SceneObject>> WallController::AddItem(Item playerItem, bool active, Weak<SceneObject> transferred) {
  const auto object = co_await FloorController::AddItem(playerItem, active, transferred);
  if (const auto mask = object ? object->GetComponent<MaskDepth>() : nullptr) mask->SetDepth(LocalDepth());
  co_return object;
}

void WallController::UpdateDepth() {
  for (const auto& object : GetObjects()) {
    if (const auto mask = object ? object->GetComponent<MaskDepth>() : nullptr) mask->SetDepth(LocalDepth());
  }
}

List<Weak<WallController>> WallController::Followers(const Weak<FloorController>& source) const {
  // A neighbour is called with this wall as its source, so it gets an empty list here and the
  // spread ends after one step. Without this test two walls that list each other would call back
  // and forth without end.
  if (source.Get() != this) return {};
  return adjacentWalls.Where([](const auto& wall) { return wall && wall->Object()->IsActive(); });
}

void WallController::TemporaryReplaceObjectMesh(const Weak<SceneObject>& object3D,
                                                const Weak<FloorController>& source) {
  FloorController::TemporaryReplaceObjectMesh(object3D, this);
  for (const auto& wall : Followers(source)) wall->TemporaryReplaceObjectMesh(object3D, this);
}

void WallController::RestoreTemporaryReplacement(const Weak<FloorController>& source) {
  FloorController::RestoreTemporaryReplacement(source);
  for (const auto& wall : Followers(source)) wall->RestoreTemporaryReplacement(this);
}

void WallController::FinalizeTemporaryMeshReplacement(const Item& playerItem, const Weak<FloorController>& source,
                                                      bool active) {
  FloorController::FinalizeTemporaryMeshReplacement(playerItem, source, active);
  for (const auto& wall : Followers(source)) wall->FinalizeTemporaryMeshReplacement(playerItem, this, active);
}

}  // namespace pelluna
