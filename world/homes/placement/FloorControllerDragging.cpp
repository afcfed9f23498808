/*
 * Runs a drag over a surface, from the first contact to the server's answer. OnDragEnter creates a
 * footprint, or a mesh preview for a covering; moves and turns snap the footprint and test its
 * place; OnDrop sends the result through PlaceItem. The footprint's colour doubles as the stored
 * verdict, so it has to be refreshed after each change of position. colliderCount keeps a drag
 * alive while the pointer crosses several colliders of one surface, and EndEdit resets it together
 * with the footprint.
 */
#include "world/homes/placement/FloorController.h"

#include <cmath>

#include "client/services/homes/HomeServices.h"
#include "core/math/Bounds.h"
#include "core/math/Color.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/TileContents.h"
#include "world/items/awards/HarvestableItem.h"

namespace pelluna {
namespace {

constexpr const char* kFootprint = "Placeholders/Helpers/Footprint";
constexpr Color kValid{0, 1, 0, 1};
constexpr Color kInvalid{1, 0, 0, 1};
constexpr float kFootprintThickness = 0.2f;
/// Keeps the footprints of neighbouring squares apart.
constexpr float kFootprintGap = 0.0001f;
/// What a footprint that touches the edge may be off by, through rounding alone.
constexpr float kRounding = 0.00002f;
/// How far off its surface's plane a footprint may lie: hit points lie on the face of the surface's box.
constexpr float kOffPlane = 0.05f;

/// 1 for the two axes of a surface's plane, 0 for the third.
Vector3 PlaneMask(Vector3 normal) {
  // Either direction along an axis counts, so a floor and a ceiling share a mask. A normal along
  // neither y nor x is taken to be along z.
  const auto isAlong = [&](Vector3 axis) {
    return (normal - axis).SqrMagnitude() < 1e-10f || (normal + axis).SqrMagnitude() < 1e-10f;
  };
  if (isAlong(Vector3::Up())) return {1, 0, 1};
  return isAlong(Vector3::Right()) ? Vector3(0, 1, 1) : Vector3(1, 1, 0);
}

/// Whether `point` lies on the surface of `container`, along the axis of `normal`.
bool LiesOnPlane(const Bounds& container, Vector3 point, Vector3 normal) {
  const Vector3 across = Vector3::One() - PlaneMask(normal);
  // Per axis, the distance by which the point lies beyond the box, or 0 within it. For a box from
  // y = 0 to 0.2, a point at y = 0.22 is 0.02 off and passes, while one at -0.1 is 0.1 off and
  // fails.
  const Vector3 outside = Vector3::Max(Vector3::Max(container.Min() - point, point - container.Max()), Vector3::Zero());
  return Vector3::Dot(outside, across) <= kOffPlane;
}

}  // namespace

Vector3 FloorController::ComputeFootprint(Vector3 size) {
  if (AdvancedEditingEvent::IsOn()) return {size.x, kFootprintThickness, size.z};
  // Sizes go up to whole squares: 1.3 by 0.8 becomes 1.9999 by 0.9999. Advanced editing keeps the
  // exact size.
  return {std::ceil(size.x) - kFootprintGap, kFootprintThickness, std::ceil(size.z) - kFootprintGap};
}

// A hook for subclasses to change the grid. It receives x on a floor and y on a wall, and Metric2
// receives the surface's other axis.
float FloorController::Metric1(float oldValue) { return std::nearbyint(oldValue); }

float FloorController::Metric2(float oldValue) { return std::nearbyint(oldValue); }

Vector3 FloorController::SnapToGrid(Vector3 point, Vector3 previous) {
  // A previous position other than zero replaces the point altogether.
  const Vector3 wanted = previous == Vector3::Zero() ? point : previous;
  if (AdvancedEditingEvent::IsOn()) return wanted;
  const Vector3 size = currentDragObject ? currentDragObject->Rotation() * objectSize : objectSize;
  const Vector3 mask = PlaneMask(normal);
  const Vector3 center = ContainerBounds().center;
  // What gets rounded is the footprint's low edge, shifted by half a square, and line by line the
  // same terms are added back below. With the container centred at 0 and a footprint 1 wide, x =
  // 0.7 gives -0.3, which rounds to 0 and comes back as 1. The coordinate along the normal is not
  // rounded.
  Vector3 offset = wanted - center - size / 2 - mask / 2;
  if (mask.y == 0) {
    offset = {Metric1(offset.x), offset.y, Metric2(offset.z)};
  } else if (mask.x == 0) {
    offset = {offset.x, Metric1(offset.y), Metric2(offset.z)};
  } else {
    offset = {Metric2(offset.x), Metric1(offset.y), offset.z};
  }
  return offset + center + size / 2 + mask / 2;
}

bool FloorController::BoundsCheck(const Bounds& container, const Bounds& contained) {
  const Vector3 mask = PlaneMask(normal);
  // Positive where the box sticks out on either side. The mask then drops the axis along the
  // normal, so an item's height never counts as overhang.
  const Vector3 overhang = Vector3::Max(container.Min() - contained.Min(), contained.Max() - container.Max());
  return overhang.x * mask.x <= kRounding && overhang.y * mask.y <= kRounding && overhang.z * mask.z <= kRounding;
}

bool FloorController::CheckPositionValidity(const Weak<SceneObject>& footprint, PlxOID itemId) {
  // Snapping keeps the point along the normal. One from beyond the surface, as where a pointer past the edge of a
  // floor ends on what lies deep below, would sink the item into the floor.
  if (!LiesOnPlane(ContainerBounds(), footprint->Position(), normal)) return false;
  for (const auto& collider :
       Physics::OverlapBox(footprint->Position(), footprint->LocalScale() / 2, footprint->Rotation())) {
    const auto placed = collider->GetComponent<PlacedItemController>();
    // The dragged item's own collider may lie under the footprint and must not block it.
    if (!placed || placed->Id() == itemId) continue;
    // Items of this surface always block. Those of another surface do so only if that surface says
    // its items are in the way here.
    if (HaveObject(placed->Id())) return false;
    const auto surface = placed->ParentController().As<FloorController>();
    if (surface && surface->InterractsWith(this)) return false;
  }
  const Vector3 size = footprint->Rotation() * footprint->LocalScale();
  // Turning the scale can make components negative, as a quarter turn may make (1, 0.2, 2) into
  // (2, 0.2, -1). The larger of each value and its opposite restores a proper size.
  return BoundsCheck(ContainerBounds(), {footprint->Position(), Vector3::Max(size, -size)});
}

void FloorController::SetValidColor(PlxOID itemId) {
  currentDragObjectRenderer->SetColor(CheckPositionValidity(currentDragObject, itemId) ? kValid : kInvalid);
}

void FloorController::MoveFootprint(const Item& playerItem, Vector3 point) {
  currentDragObject->SetPosition(SnapToGrid(point, Vector3::Zero()));
  SetValidColor(playerItem->oid);
}

bool FloorController::IsDropObjectPositionValid(const Item&) {
  // With no footprint the drag can only be that of a covering, which is valid while its preview is
  // on.
  if (!currentDragObjectRenderer) return static_cast<bool>(temporaryReplacement);
  return currentDragObjectRenderer->GetColor() == kValid;
}

Vector3 FloorController::GetDropObjectPosition() const {
  return currentDragObject ? currentDragObject->Position() : Vector3::Zero();
}

Vector3 FloorController::GetDropObjectLocalPosition() const {
  return currentDragObject ? currentDragObject->LocalPosition() : Vector3::Zero();
}

bool FloorController::OnDragEnter(const Item& playerItem, Vector3 point, Vector3, const Weak<SceneObject>& object3D) {
  // The count goes up only for an item that is accepted. A second collider raises it from 1 to 2
  // and returns false, and the footprint then stays until both have been left.
  if (!object3D || !ContainerValidItem(playerItem) || colliderCount++ != 0) return false;
  if (!HasFootprint(playerItem)) {
    if (IsReplacement(playerItem)) TemporaryReplaceObjectMesh(object3D, this);
    return false;
  }
  const auto box = object3D->GetComponent<BoxCollider>();
  objectSize = ComputeFootprint(box ? box->Size() : ComputeBounds(object3D, true).Size());
  HomePieces::Discard(currentDragObject);
  currentDragObject = Instantiate(Resources::Load<Template>(kFootprint));
  currentDragObjectRenderer = currentDragObject->FindInChildren<Renderer>();
  currentDragObject->SetParent(Object());
  currentDragObject->SetLocalScale(objectSize);
  currentDragObject->SetRotation(object3D->Rotation());
  MoveFootprint(playerItem, point);
  return true;
}

bool FloorController::OnDragOver(const Item& playerItem, Vector3 point) {
  if (!ContainerValidItem(playerItem)) return false;
  if (currentDragObject) MoveFootprint(playerItem, point);
  return true;
}

bool FloorController::OnDragExit(const Item& playerItem) {
  // The check for a positive count ignores exits that arrive after a drop or EndEdit has already
  // reset it.
  if (colliderCount > 0 && --colliderCount == 0) {
    EndEdit();
    if (temporaryReplacement) RestoreTemporaryReplacement(this);
  }
  return ContainerValidItem(playerItem);
}

void FloorController::OnDropCancel(const Weak<SceneObject>& object3D) {
  if (object3D && currentDragObject) object3D->SetPosition(currentDragObject->Position());
  EndEdit();
}

void FloorController::OnRotate(const Item& playerItem, const Weak<SceneObject>& object3D) {
  if (!currentDragObject) return;
  // Passing the footprint's own position makes SnapToGrid use that rather than the position of the
  // object, which floats above the surface.
  currentDragObject->SetPosition(SnapToGrid(object3D->Position(), currentDragObject->Position()));
  currentDragObject->SetRotation(object3D->Rotation());
  object3D->SetPosition(currentDragObject->Position() + normal * PlacedItemController::kLift);
  SetValidColor(playerItem->oid);
}

void FloorController::EndEdit() {
  HomePieces::Discard(currentDragObject);
  currentDragObjectRenderer = nullptr;
  colliderCount = 0;
}

Promise<bool> FloorController::OnDrop(List<Item> playerItems, int, Vector3 point, Quaternion rotation) {
  const Item item = playerItems.First();
  // The drop ends the drag, so the next enter must start counting from 0 again.
  colliderCount = 0;
  if (!ContainerValidItem(item)) {
    EndEdit();
    if (temporaryReplacement) RestoreTemporaryReplacement(this);
    co_return false;
  }
  if (!currentDragObject) co_return temporaryReplacement&& co_await DropCovering(item);

  // The place is snapped and tested once more at the drop point, as it may differ from the last
  // move.
  MoveFootprint(item, point);
  const auto footprint = currentDragObject;
  bool placed = false;
  if (IsDropObjectPositionValid(item)) {
    const auto placing = PlaceItem(item, footprint->LocalPosition(), rotation);
    // Succeeds turns the rejection PlaceItem throws into a plain false, so the footprint is still
    // cleaned up below.
    placed = co_await placing.Succeeds() && placing.Value();
  }
  // Another drag may have begun while the server was asked.
  if (footprint && footprint == currentDragObject) EndEdit();
  co_return placed;
}

Promise<bool> FloorController::DropCovering(Item playerItem) {
  // Kept from before the wait: AddItem may run meanwhile for the new covering and overwrite
  // replacementObject.
  const Item previous = replacementObject;
  const auto placing = PlaceItem(playerItem, Vector3::Zero(), Quaternion::Identity());
  const bool placed = co_await placing.Succeeds() && placing.Value();
  if (!Object()) co_return placed;
  if (!placed) {
    RestoreTemporaryReplacement(this);
    co_return false;
  }
  // Laying the same covering again must not remove it. The removal is not awaited and its outcome
  // does not change the result.
  if (previous && previous->oid != playerItem->oid) ContainerRemoveItem(previous);
  FinalizeTemporaryMeshReplacement(playerItem, this, true);
  co_return true;
}

Promise<bool> FloorController::PlaceItem(Item playerItem, Vector3 position, Quaternion rotation) {
  const auto converted = CorvantaConversion::ToCorvantaInventoryPosition(position, rotation);
  // Taken before the wait, so the services stay referenced even if the surface is gone when the
  // answer comes.
  const Ref<HomeServices> services = Services();
  if (!co_await Contents()->PlaceItem(playerItem, converted, GetOrdinal())) throw Rejected("Placement refused");
  // Written only after the contents agree, so a refusal leaves the item with its old position.
  playerItem->inventoryPosition = converted;
  const auto refresh = [&](const Item& each) {
    if (each->item && each->item->IsHarvestable()) HarvestableItem::TriggerStateUpdate({each->oid}, services);
  };
  refresh(playerItem);
  for (const Item& attached : playerItem->attachedItems) refresh(attached);
  co_return true;
}

}  // namespace pelluna
