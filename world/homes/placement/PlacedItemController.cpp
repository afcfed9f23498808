/*
 * Lets a player lift an item that stands in a home, drag it across surfaces, turn it, and set it
 * down or remove it. Outside edit mode a press held long enough fills a bar and then switches edit
 * mode on; in edit mode a press lifts the item, once others being edited have been set down. The
 * state rests on two surfaces: currentParent, to which the item belongs, and inTransitParent,
 * which it is being dragged over. Ending a drag leaves the item lifted with its menu open. Closing
 * the menu hands the new place to a surface and waits for the answer, and a refusal puts the item
 * back.
 */
#include "world/homes/placement/PlacedItemController.h"
#include "core/diagnostics/Failure.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/dragging/DragHandlerBase.h"
#include "client/shell/followers/UIObjectFollower.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "core/math/Math.h"
#include "core/math/Vector2.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/PointerHit.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/PlacedInventoryDragHandler.h"
#include "world/homes/placement/PlacementContainer.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

constexpr const char* kPickUpSound = "UI/Sounds/item_pickup";
constexpr const char* kHoldSound = "UI/Sounds/stretching_sound";
constexpr const char* kPutDownSound = "UI/Sounds/place_item_down";
constexpr const char* kRemoveSound = "UI/Sounds/item_removed";
constexpr const char* kTurnSound = "UI/Sounds/item_rotate";
constexpr float kLargeItem = 1.5f;
constexpr float kHoldSeconds = 1;
// Counted per frame, not per second: an empty bar takes about twenty frames to fill, so its
// duration follows the frame rate.
constexpr float kProgressPerFrame = 0.05f;
constexpr float kHoldReach = 1200;
constexpr float kPassThroughReach = 300;

/// The objects under a point of the screen that have a T, nearest first.
template <class T>
std::vector<Weak<SceneObject>> RaycastAllPointers(Vector2 screenPosition) {
  std::vector<Weak<SceneObject>> objects;
  for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(screenPosition), kPassThroughReach)) {
    // An object with several colliders can be hit more than once, yet must get the press only
    // once, hence the search before adding.
    if (hit.object->GetComponent<T>() && std::find(objects.begin(), objects.end(), hit.object) == objects.end())
      objects.push_back(hit.object);
  }
  return objects;
}

// A single interface element under the point rules the scene out, whatever lies behind it.
// Otherwise something with a collider must be within reach of the ray.
bool IsSceneUnder(Vector2 screenPosition) {
  for (const PointerHit& hit : Pointers::HitsAt(screenPosition)) {
    if (hit.isInterface) return false;
  }
  return Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), kHoldReach).has_value();
}

}  // namespace

PELLUNA_COMPONENT(PlacedItemController);

void PlacedItemController::Describe(Type<PlacedItemController>& type) {
  using Self = PlacedItemController;
  type.Operation("RotateItemLeft", &Self::RotateItemLeft).Operation("RotateItemRight", &Self::RotateItemRight);
  type.Operation("UpdateItemPosition", &Self::UpdateItemPosition);
  // These two go through lambdas because the methods return promises, which a message has no use
  // for; the second also leaves `reset` at its default.
  type.Operation("RemovePlacedItem", +[](Self& self, Item item) { self.RemovePlacedItem(item); });
  type.Operation("RemoveMenuItem", +[](Self& self, Item item) { self.RemoveMenuItem(item); });
}

// Returning at a zone that ignores rays skips its whole subtree too. With `onlyMeshes`, objects
// without a renderer keep their layer, but the walk still goes down to their children.
void PlacedItemController::SetLayerRecursive(const Weak<SceneObject>& head, int layer, bool onlyMeshes) {
  // A zone that only watches for pets stays where taps pass through it, or it would take the taps that walk the pet
  // up to the item.
  if (head->GetLayer() == Layer::kIgnoreRays) return;
  if (!onlyMeshes || head->GetComponent<MeshRenderer>()) head->SetLayer(layer);
  for (const auto& child : head->Children()) SetLayerRecursive(child, layer, onlyMeshes);
}

// Must run before the item can be edited: the handlers below rely on the item, its surface and the
// collider that are stored here.
void PlacedItemController::SetPlayerItem(const Item& item, const Weak<PlacementContainer>& parent, bool passesClicks) {
  playerItem = item;
  SetId(item->oid);
  currentParent = inTransitParent = parent;
  clickThrough = passesClicks;
  boxCollider = GetComponent<BoxCollider>();
  // One long side is enough: 2 by 0.5 counts as large, 1 by 1 does not. Height plays no part, and
  // an item without a box collider is never large.
  const bool isLarge = boxCollider && (boxCollider->Size().x >= kLargeItem || boxCollider->Size().z > kLargeItem);
  SetLayerRecursive(Object(), isLarge ? Layer::kLargeItems : Layer::kItems, isLarge);
}

void PlacedItemController::EnableCollider(bool active) {
  if (boxCollider) boxCollider->SetEnabled(active);
}

// The collection is found by climbing from the current surface to the theme of the home; null if
// the item has no surface or no theme stands above it.
Ref<ICollectionManager<PlxPlayerItem>> PlacedItemController::GetParentCollection() const {
  const auto property = currentParent ? currentParent->FindInParents<HomeTheme>() : nullptr;
  return property ? property->Services() : nullptr;
}

void PlacedItemController::RemoveReferences() {
  if (currentParent) currentParent->RemoveReferences(playerItem);
}

void PlacedItemController::OnTriggerEnter(const Weak<Collider>& other) {
  for (const auto& interactive : FindAllInChildren<InteractiveObject>()) {
    // Those on this very object hear of it anyway.
    if (interactive->Object() != Object()) interactive->OnTriggerEnter(other);
  }
}

// Destruction can come in the middle of a hold or an edit, so the bar and the surface's preview
// are ended first. An object that never received an item has no asset to release.
void PlacedItemController::OnDestroy() {
  DestroyProgressBar();
  if (editMode && inTransitParent) inTransitParent->OnDropCancel(nullptr);
  if (!playerItem) return;
  if (const auto model = DownloadManager::FirstAsset(playerItem->item, AssetKinds::kTemplate))
    DownloadManager::ReleaseResource(model->cdnId);
}

template <class Handler>
void PlacedItemController::PassThrough(const Ref<PointerEvent>& event,
                                       void (Handler::*method)(const Ref<PointerEvent>&)) {
  if (!clickThrough) return;
  // The event's own list is left alone: the pointer needs it to tell what it leaves.
  const auto behind =
      event->hit.object == Object() ? RaycastAllPointers<PointerUpHandler>(event->position) : event->hovered;
  // The flag is shared by all items, but each handler type has its own, since this is a template:
  // passing on a press does not block passing on a release.
  static bool passing = false;
  // Of two rugs that overlap, each would hand the press back to the other.
  if (std::exchange(passing, true)) return;
  for (const auto& object : behind) {
    if (object && object != Object()) Guarded("passing a press on", [&] { Pointers::Send(object, method, event); });
    // The first object that uses the event ends the chain, so one tap does not set off several
    // things lying behind each other.
    if (event->used) break;
  }
  // Every way out after the flag is set has to come through here; an early return above would stop
  // all items from passing on this kind of event.
  passing = false;
}

void PlacedItemController::OnPointerDown(const Ref<PointerEvent>& event) {
  if (EditModeControl::EditMode()) {
    EditItemImmediate(event);
    return;
  }
  if (event->used) return;
  if (GetSession()->IAmHome()) {
    // The hold starts before the press is passed on, but it looks at the event again after its
    // wait. If something behind has used the press by then, the hold gives way.
    StopRoutine(progressBarRoutine);
    progressBarRoutine = StartRoutine(EditItem(event));
  }
  PassThrough(event, &PointerDownHandler::OnPointerDown);
}

void PlacedItemController::OnPointerUp(const Ref<PointerEvent>& event) {
  // Stopping the routine does not take away a bar that it has already made, so the bar is removed
  // separately.
  StopRoutine(progressBarRoutine);
  DestroyProgressBar();
  if (!EditModeControl::EditMode() && !event->used) PassThrough(event, &PointerUpHandler::OnPointerUp);
}

Routine PlacedItemController::EditItem(Ref<PointerEvent> event) {
  if (!allowEditing) co_return;
  co_await Seconds(kHoldSeconds);
  // Checked after the wait, not at the press, because a zoom, a block on clicks or a dialog over
  // the item may have come up in the meantime.
  if (event->used || ZoomIn::IsZooming() || GetSessionContext()->systemIsBlockingClicks ||
      !IsSceneUnder(event->position))
    co_return;
  event->Use();
  InstantiateProgressBar();
  do {
    co_await FrameEnd();
  } while (UpdateProgressBar(event) > 0);
  EditModeControl::SetEditMode(true);
  // Remembers that a hold, not the player's own switch to edit mode, started this, so that
  // RemoveMenuItem can switch the mode off again.
  clickAndHoldEdit = true;
}

// Serves both the progress bar and the edit menu. It needs the box collider, whose bounds tell the
// follower what it hangs over.
Weak<SceneObject> PlacedItemController::AddFollower(const char* path) {
  const auto canvas = SceneObject::Find("Canvas");
  const auto element = Instantiate(Resources::Load<Template>(path));
  element->SetParent(canvas, Keep::Local);
  element->GetComponent<UIObjectFollower>()->SetUIProperties(Object(), canvas->GetComponent<Canvas>(),
                                                             boxCollider->GetBounds());
  return element;
}

void PlacedItemController::InstantiateProgressBar() {
  DestroyProgressBar();
  editProgressGO = AddFollower("UI/Controls/EditProgress");
  editProgress = editProgressGO->FindInChildren<Slider>();
  MusicController::PlayEffect(kHoldSound);
}

// Returns what is left to fill, which keeps the loop in EditItem going: from 0.4 the bar goes to
// 0.45 and 0.55 is returned. Once full it returns a plain 0, as the slider has been discarded by
// then and can no longer be read.
float PlacedItemController::UpdateProgressBar(const Ref<PointerEvent>& event) {
  editProgress->SetValue(editProgress->Value() + kProgressPerFrame);
  if (editProgress->Value() < 1) return 1 - editProgress->Value();
  DestroyProgressBar();
  EditItemImmediate(event);
  return 0;
}

void PlacedItemController::DestroyProgressBar() {
  if (!editProgressGO) return;
  // This also runs from OnDestroy, when the music controller may already be gone, so it is looked
  // up and checked first.
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->StopSFX(kHoldSound);
  HomePieces::Discard(editProgressGO);
}

// Keeps a single item in hand: the others being edited are set down, and their answers awaited,
// before this one is lifted.
Promise<> PlacedItemController::EditItemImmediate(Ref<PointerEvent> event) {
  if (event->used || editMode || ZoomIn::IsZooming() || !allowEditing) co_return;
  std::vector<PromiseBase> finishing;
  for (const auto& other : FindAllInScene<PlacedItemController>()) {
    if (other->editMode) finishing.push_back(other->RemoveMenu(playerItem));
  }
  if (!finishing.empty()) co_await AllSettled(finishing);
  // While the others were finishing, this object may have been destroyed, or a second press may
  // have lifted it already.
  if (Object() && !editMode) FinishEditItemImmediate(event);
}

void PlacedItemController::FinishEditItemImmediate(const Ref<PointerEvent>& event) {
  AddEditMenu();
  event->Use();
  // Position and rotation are noted before the lift, since PutBack and a refused drop return the
  // item to exactly these. The surface likewise gets the unlifted position, and only the object
  // itself is raised.
  previousPosition = Object()->Position();
  previousRotation = Object()->Rotation();
  previousShift = event->hit.worldNormal * kLift;
  currentParent->OnDragEnter(playerItem, previousPosition, currentParent->GetNormal(), Object());
  inTransitParent = currentParent;
  Object()->SetPosition(previousPosition + previousShift);
  MusicController::PlayEffect(kPickUpSound);
}

void PlacedItemController::AddEditMenu() {
  editMode = true;
  editMenu = AddFollower("UI/Controls/EditMenu");
  editMenu->FindInChildren<PlacedInventoryDragHandler>()->SetContext(playerItem, currentParent, Object());
}

// Besides the surface, which may be null, this fills `hit`; the callers place the item by it.
Weak<PlacementContainer> PlacedItemController::SurfaceUnder(const Ref<PointerEvent>& event, RayHit& hit) const {
  return DragHandlerBase<PlxPlayerItem>::GetCorrectTargetForCategory(playerItem, hit, event).As<PlacementContainer>();
}

// Run before the surfaces are used, since a weak reference turns empty once its surface is
// destroyed. The home surface is sought anew above the object, and the one in transit falls back
// to it.
void PlacedItemController::FindSurfacesAgain() {
  // A style that rebuilds walls, tiles or shelves may take away a surface while the item is lifted.
  if (!currentParent && Object()->Parent()) currentParent = Object()->Parent()->FindInParents<PlacementContainer>();
  if (!inTransitParent) inTransitParent = currentParent;
}

void PlacedItemController::OnDrag(const Ref<PointerEvent>& event) {
  if (!editMode) return;
  event->Use();
  FindSurfacesAgain();
  RayHit hit;
  const auto surface = SurfaceUnder(event, hit);
  Object()->SetPosition(hit.point + hit.normal * kLift);
  // With no surface under the pointer, the last one stays in transit and goes on following the
  // drag. On a change the old surface is left before the new one is entered, so that two previews
  // don't show together.
  if (surface && surface != inTransitParent) {
    inTransitParent->OnDragExit(playerItem);
    // Only a surface that doesn't face straight up, such as a wall, turns the item to its normal.
    // From floor to floor the item keeps the heading that it has.
    if (surface->GetNormal() != Vector3::Up())
      Object()->SetRotation(Quaternion::LookRotation(Vector3::Down(), surface->GetNormal()));
    surface->OnDragEnter(playerItem, hit.point, hit.normal, Object());
    inTransitParent = surface;
  }
  inTransitParent->OnDragOver(playerItem, hit.point);
}

void PlacedItemController::OnEndDrag(const Ref<PointerEvent>& event) {
  if (!editMode) return;
  event->Use();
  FindSurfacesAgain();
  RayHit hit;
  const auto surface = SurfaceUnder(event, hit);
  // On its own surface the item may be let go with the pointer elsewhere, and the last valid spot
  // there counts. On another surface the pointer must still be over it.
  const bool isOverIt = inTransitParent == currentParent || surface == inTransitParent;
  if (!isOverIt || !inTransitParent->IsDropObjectPositionValid(playerItem)) return PutBack();
  Object()->SetPosition(inTransitParent->GetDropObjectPosition() + hit.normal * kLift);
  MusicController::PlayEffect(kPutDownSound);
}

// Goes back to where the item was picked up, not to the previous drag, so turns made since then
// are undone too. The surface in transit is replaced last, because it has to be told of the exit
// first.
void PlacedItemController::PutBack() {
  inTransitParent->OnDragExit(playerItem);
  Object()->SetPositionAndRotation(previousPosition, previousRotation);
  currentParent->OnDragEnter(playerItem, previousPosition, currentParent->GetNormal(), Object());
  Object()->SetPosition(previousPosition + previousShift);
  inTransitParent = currentParent;
  MusicController::PlayEffect(kRemoveSound);
}

void PlacedItemController::Turn(const Item& item, float direction) {
  if (item != playerItem) return;
  FindSurfacesAgain();
  const float step = AdvancedEditingEvent::IsOn() ? 10 : 90;
  // The heading is measured against an axis that lies in the surface. On a floor the up axis would
  // be square to both the item's right and forward, and every heading would read as zero.
  const Vector3 axis = currentParent->GetNormal().y != 0 ? Vector3::Forward() : Vector3::Up();
  const float heading =
      std::atan2(Vector3::Dot(axis, Object()->Right()), Vector3::Dot(axis, Object()->Forward())) * Math::kRadToDeg;
  // At a step of 90, a heading of 30 gives 60. Headings run from -180 to 180 and fmod keeps the
  // sign, so 360 is added: -30 becomes 330, leaving 60 and an amount of 30, where without it the
  // amount would be 120.
  const float amount = step - std::fmod(heading + 360, step);
  // An item already on a step can come out a hair short of it through rounding: 89.995 leaves
  // 0.005. It then turns by a whole step instead of seeming not to move.
  Object()->Rotate(Vector3::Up(), direction * (amount < 0.01f ? step : amount));
  UpdateObject();
}

void PlacedItemController::UpdateObject() {
  inTransitParent->OnRotate(playerItem, Object());
  MusicController::PlayEffect(kTurnSound);
}

// Passes false for `reset`, so that edit mode stays on while one item takes over from another.
Promise<> PlacedItemController::RemoveMenu(Item except) {
  return editMode && except != playerItem ? RemoveMenuItem(playerItem, false) : Promise<>::Resolved();
}

Promise<> PlacedItemController::RemoveMenuItem(Item item, bool reset) {
  if (item != playerItem || !editMode) return Promise<>::Resolved();
  // Cleared before anything is sent: a second call then does nothing, and if the flag is set again
  // when the answer comes, the item has been picked up anew.
  editMode = false;
  FindSurfacesAgain();
  const Vector3 spot = inTransitParent->GetDropObjectPosition();
  // A surface shows no footprint while it takes no items, as under a dialog.
  Object()->SetPosition(spot != Vector3::Zero() ? spot : previousPosition);
  const Promise<> sent = inTransitParent != currentParent ? MoveToOtherSurface() : DropInPlace();
  HomePieces::Discard(editMenu);
  // `reset` is tested first, so a handover to another item leaves the mark of the hold in place.
  if (reset && std::exchange(clickAndHoldEdit, false)) EditModeControl::SetEditMode(false);
  MusicController::PlayEffect(kPutDownSound);
  return sent;
}

Promise<> PlacedItemController::MoveToOtherSurface() {
  const auto surface = inTransitParent;
  // Read while the preview still stands, before OnDropCancel ends it.
  const auto position =
      CorvantaConversion::ToCorvantaInventoryPosition(surface->GetDropObjectLocalPosition(), Object()->Rotation());
  // Copied because another pickup during the wait would overwrite the fields.
  const Vector3 kept = previousPosition;
  const Quaternion keptTurn = previousRotation;
  surface->OnDropCancel(nullptr);
  const auto moving = surface->ContainerChangeParent(playerItem, nullptr, position, Object());
  // The value is read only if the call succeeded; a failed call counts as a refusal.
  const bool moved = co_await moving.Succeeds() && moving.Value();
  if (!Object()) co_return;
  if (moved) {
    currentParent = surface;
  } else if (!editMode) {
    // Refused, it stays on the surface that it stood on, and is shown there.
    Object()->SetPositionAndRotation(kept, keptTurn);
  }
  UpdateRiders();
}

Promise<> PlacedItemController::DropInPlace() {
  const Vector3 kept = previousPosition;
  const Quaternion keptTurn = previousRotation;
  const auto dropping = currentParent->OnDrop({playerItem}, 0, Object()->Position(), Object()->Rotation());
  // Riders are moved at once, without waiting for the answer, and moved again below if the item
  // goes back.
  UpdateRiders();
  const bool placed = co_await dropping;
  // A move that the server refused would otherwise stay on show until the next visit, which finds the item where it
  // was: it goes back there at once, unless it has been picked up again meanwhile.
  if (placed || !Object() || editMode) co_return;
  Object()->SetPositionAndRotation(kept, keptTurn);
  UpdateRiders();
}

void PlacedItemController::UpdateRiders() const {
  if (const auto seats = FindInChildren<MountPlayer>()) seats->UpdateMountedAvatarsCoordinates();
}

Promise<> PlacedItemController::RemovePlacedItem(Item item) {
  MusicController::PlayEffect(kRemoveSound);
  if (item != playerItem) co_return;
  FindSurfacesAgain();
  co_await currentParent->ContainerRemoveItem(item);
}

void PlacedItemController::UpdateItemPosition() {
  // Written into the item before the surface is told, as the item is what carries the new place to
  // it.
  playerItem->inventoryPosition =
      CorvantaConversion::ToCorvantaInventoryPosition(Object()->LocalPosition(), Object()->Rotation());
  FindSurfacesAgain();
  inTransitParent->ContainerUpdateItem(playerItem, Object());
  MusicController::PlayEffect(kPutDownSound);
}

}  // namespace pelluna
