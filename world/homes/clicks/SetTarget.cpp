/*
 * Turns a press and release on an object into a walk of the current pet. The press stores the pet
 * in `controller`. The release then passes a chain of refusals, makes interactive objects forget
 * the walks they await, and ends in React, which picks a free seat or the clicked point. A click
 * that this object leaves to others goes to a shared piece overlapping it or to the next target
 * under the pointer. While the file-wide `current` is set, IsBlocked refuses presses and releases
 * alike.
 */
#include "world/homes/clicks/SetTarget.h"

#include "client/session/SessionContext.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/Pointers.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountBaby.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/Tile.h"
#include "world/homes/rooms/SharedObject.h"

namespace pelluna {
namespace {

constexpr float cPointerTime = 2;
/// How far from its position a piece between two tiles takes clicks.
constexpr float kSharedPieceReach = 1;

Weak<SetTarget> current;

bool IsEmptyStroller(const Weak<IPetBehaviour>& mover) {
  const Weak<Stroller> stroller = mover.As<Stroller>();
  return stroller && !stroller->MountPlayerScript()->HasValidOccupiedMount();
}

}  // namespace

PELLUNA_COMPONENT(SetTarget);

void SetTarget::Describe(Type<SetTarget>& type) {
  using Self = SetTarget;
  type.Field("escapeEditMode", &Self::escapeEditMode).Field("ignoredInGroupGames", &Self::ignoredInGroupGames);
  // The lambda picks the overload that takes no position.
  type.Operation("OnSetTarget", +[](Self& self) { self.OnSetTarget(); });
}

Weak<SetTarget> SetTarget::Current() { return current; }

void SetTarget::SetCurrent(const Weak<SetTarget>& value) { current = value; }

Weak<IPetBehaviour> SetTarget::CurrentPet() {
  if (!GetSessionContext()) {
    const Weak<SceneObject> pet = SceneObject::FindWithTag("Player");
    return pet ? pet->GetComponent<IPetBehaviour>() : nullptr;
  }
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  return avatar ? avatar->controller : nullptr;
}

void SetTarget::Start() { item = FindInChildren<IMountPlayer>(); }

void SetTarget::OnDestroy() {
  // Another object may hold `current` by now, and its visit must not end with this one.
  if (current.Get() == this) current = nullptr;
}

// escapeEditMode lifts only the edit mode test. An open dialog, a current target or a used event
// still blocks.
bool SetTarget::IsBlocked(const PointerEvent& event) const {
  return (EditModeControl::EditMode() && !escapeEditMode) || GUIDialogController::DialogOpen() || current || event.used;
}

void SetTarget::OnPointerDown(const Ref<PointerEvent>& event) {
  if (IsBlocked(*event)) return;
  if (!GetComponent<PlacedItemController>() && !GetComponent<SharedObject>()) event->Use();
  controller = CurrentPet();
}

// The group game test comes last because it has an effect: it hands the release to another target,
// which must not happen to a blocked one.
bool SetTarget::IsReleaseTaken(const Ref<PointerEvent>& event) {
  const auto context = GetSessionContext();
  return (context && context->systemIsBlockingClicks) || IsBlocked(*event) || CheckGroupGame(event);
}

void SetTarget::OnPointerUp(const Ref<PointerEvent>& event) {
  if (ZoomIn::IsZooming() || IsReleaseTaken(event) || !event->canClick) return;
  // A release that has slipped off the edge of the world names no place.
  if (!event->hit.object || event->hit.isInterface) return;
  if (item && item->IsFullyOccupied()) return;
  for (const auto& interactive : FindAllInScene<InteractiveObject>()) interactive->CancelInteraction();

  if (const auto shared = GetComponent<SharedObject>()) {
    // The press position is measured, not the release: 0.8 from the piece passes, 1.2 is refused.
    const float distance = Vector3::Distance(event->pressHit.worldPosition, Object()->Position());
    if (!shared->IsVisible() || distance > kSharedPieceReach) return;
  } else if (IsInHiddenRoom()) {
    PassToSharedPiece(event);
    return;
  }
  event->Use();
  EditModeControl::SetEditMode(false);
  React(event->hit.worldPosition, event->clickCount);
}

// An object with no holder above it, or whose holder has no tile, counts as not hidden.
bool SetTarget::IsInHiddenRoom() const {
  const auto holder = FindInParents<ITileHolder>();
  const Ref<Tile> tile = holder ? holder->GetTile() : nullptr;
  return tile && !tile->isVisible;
}

// Gives the whole click to the first visible shared piece that overlaps this object's box. Without
// a box the click goes nowhere.
void SetTarget::PassToSharedPiece(const Ref<PointerEvent>& event) {
  const auto box = GetComponent<BoxCollider>();
  if (!box) return;
  const Bounds bounds = box->GetBounds();
  for (const Weak<Collider>& other : Physics::OverlapBox(bounds.center, bounds.extents, Object()->Rotation())) {
    const auto shared = other->GetComponent<SharedObject>();
    const auto target = other->GetComponent<SetTarget>();
    if (!shared || !target || !shared->IsVisible()) continue;
    // The press finds the pet for the other target. As that object has a SharedObject, SetTarget's
    // press handler leaves the event unused, and the release can follow with the same event.
    target->OnPointerDown(event);
    target->OnPointerUp(event);
    return;
  }
}

bool SetTarget::SitsOutGroupGame() const {
  const auto context = GetSessionContext();
  return ignoredInGroupGames && context && context->isPlayingGroupGame;
}

// True also when no other target was found, so the release ends here in either case.
bool SetTarget::CheckGroupGame(const Ref<PointerEvent>& event) {
  if (!SitsOutGroupGame()) return false;
  PassPointerEventThrough(event);
  return true;
}

// Collects the hits at the event's position again and takes the first suitable one in sorted
// order. With this object, a wall without a SetTarget, an ignored target and a floor target, the
// floor gets the release.
void SetTarget::PassPointerEventThrough(const Ref<PointerEvent>& event) {
  if (!event->hit.source) return;
  std::vector<PointerHit> hits;
  event->hit.source->CollectHits(event->position, hits);
  Pointers::SortHits(hits);
  for (const PointerHit& hit : hits) {
    const auto target = hit.object->GetComponent<SetTarget>();
    if (!target || hit.object == Object() || target->ignoredInGroupGames) continue;
    // OnPointerUp reads the object and the world position from the event, so it must name the new
    // hit.
    event->hit = hit;
    // It never got the press, which is when a target finds the pet.
    target->controller = CurrentPet();
    Pointers::Send(hit.object, &PointerUpHandler::OnPointerUp, event);
    return;
  }
}

bool SetTarget::OnSetTarget() {
  controller = CurrentPet();
  return OnSetTarget(Object()->Position());
}

bool SetTarget::React(Vector3 target, int numberOfClicks) {
  // Even counts are dropped, so the second click of a double click starts no new walk. Counts 1
  // and 3 go on, but only 1 shows the marker or heads for a seat.
  if (numberOfClicks % 2 == 0 || !controller) return false;
  if (numberOfClicks == 1) DisplayCursor(target);
  if (item && !item->IsFullyOccupied() && numberOfClicks == 1) return GoToSeat(target);
  // A pet that slides onto a seat takes no move: no walk begins, and an interactive object must not wait for the pet
  // with the interface hidden.
  if (const Weak<PetController> pet = controller.As<PetController>(); pet && !pet->TakesMoves()) return false;
  // Null replaces a seat that GoToSeat may have set for an earlier click.
  controller->SetTarget(nullptr, true);
  controller->Move(target);
  return true;
}

// Tests everything before it touches the pet, so a refusal leaves its present target and walk
// alone.
bool SetTarget::GoToSeat(Vector3 target) {
  if (!controller->IsOnMeshState() && !item.As<MountBaby>()) return false;
  if (IsEmptyStroller(controller)) return false;
  const Weak<MountingPoint> spot = item->GetClosestAvailableSpot(target);
  if (!spot) return false;
  const Vector3 start = controller->GetStartMountPosition();
  const Vector3 approach = item->CheckBoundaries(start, Navigation::kAgentRadius * 0.5f, spot->Object()->Position());
  // A zero vector stands for no approach here, and no walk begins.
  if (approach == Vector3::Zero()) return false;
  controller->SetTarget(spot->identity, true);
  // The walk keeps the height it starts from: with a start at y 2 and an approach at y 3, the pet
  // is sent to y 2.
  controller->Move(approach.WithY(start.y));
  return true;
}

void SetTarget::DisplayCursor(Vector3 target) {
  // Removing the previous marker at once keeps quick clicks from leaving several behind.
  Destroy(lastPointer);
  lastPointer = Instantiate(Resources::Load<Template>("UI/Skins/cursors/Marker"), target, Quaternion());
  Destroy(lastPointer, cPointerTime);
}

}  // namespace pelluna
