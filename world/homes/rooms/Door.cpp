/*
 * Swings the leaves for walkers in the trigger, sends the pet across on a click, and flattens the
 * visible parts along with the wall. Swings change the leaves' rotation and folds change the
 * parts' scale, each under its own routine handles, so both can run at once. StartPoint and
 * EndPoint, spread by reach, serve the side test, the walk target and the furniture test alike.
 * ShownParts must take its scales while the parts still stand, since unfolding returns to them.
 */
#include "world/homes/rooms/Door.h"

#include <algorithm>

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Cursor.h"
#include "engine/navigation/NavLink.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Time.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/SharedObject.h"

namespace pelluna {
namespace {

constexpr float kReachOncePointedAt = 1.5f;
// Compared with the dot product of two rotations, which is the cosine of half the angle between
// them: 0.999999 leaves about 0.16 degrees.
constexpr float kArrived = 0.999999f;
// The usual cameras of a home have priority 10.
constexpr int kCameraLive = 11;
constexpr int kCameraIdle = 9;

bool IsWalker(const Weak<Collider>& collider) {
  const auto object = collider->Object();
  return object->HasTag("Player") || object->HasTag("SyncedPlayer") || object->HasTag("NPC");
}

}  // namespace

PELLUNA_COMPONENT(Door);

void Door::Describe(Type<Door>& type) {
  type.Field("link", &Door::link).Field("theDoor", &Door::theDoor).Field("theDoorL", &Door::theDoorL);
  type.Field("openClosedAngle", &Door::openClosedAngle).Field("openClosedAngleL", &Door::openClosedAngleL);
  type.Field("followCamera", &Door::followCamera).Field("openSpeed", &Door::openSpeed);
  type.Field("openSound", &Door::openSound).Field("closeSound", &Door::closeSound);
}

void Door::OnCreate() {
  // No rotation is the closed pose, the same that SwingTo(0, 0, ...) returns to.
  for (const auto& leaf : {theDoor, theDoorL}) {
    if (leaf) leaf->SetLocalRotation({});
  }
}

std::vector<std::pair<Weak<SceneObject>, Vector3>> Door::ShownParts() {
  // The parts stand beside the link, under the object that stands the door up; its height is their own y.
  if (!partsFound && link) {
    // The search runs once, at the first fold, while the parts have their full height; a later
    // reading would take a flattened y for the standing one. Without a link the flag stays unset,
    // and the next call tries again.
    partsFound = true;
    if (const auto upright = link->Object()->Parent()) {
      for (const auto& part : upright->Children()) {
        // The part that holds the link is left out, so that folding does not scale the way
        // through.
        if (part && !link->Object()->IsInside(part)) shownParts.emplace_back(part, part->LocalScale());
      }
    }
  }
  return shownParts;
}

void Door::Fold(bool value, bool now) {
  // Passing now gets past this test, so a fold still under way towards the same state can be
  // finished at once.
  if (value == folded && !now) return;
  folded = value;
  TakeTaps(!folded);
  folding.Stop();
  if (now) {
    for (const auto& [part, scale] : ShownParts()) {
      if (part) part->SetLocalScale(folded ? Vector3(scale.x, 0, scale.z) : scale);
    }
    return;
  }
  folding = StartRoutine(FoldParts(folded));
}

void Door::TakeTaps(bool take) {
  // The trigger stands as high as the wall did, so a door lying flat would take the taps meant for what stands in
  // front of it, and send the pet out of the room. Rays pass it by while it lies flat; the pet still walks through.
  const int layer = Object()->GetLayer();
  // The layer is remembered only while it is not yet kIgnoreRays. Otherwise folding twice would
  // save that as the standing layer, and the door would take no taps after it stood up.
  if (!take && layer != Layer::kIgnoreRays) {
    standingLayer = layer;
    Object()->SetLayer(Layer::kIgnoreRays);
  } else if (take && layer == Layer::kIgnoreRays) {
    Object()->SetLayer(standingLayer);
  }
}

bool Door::IsFolded() const {
  // Asks for a y of exactly 0, which the instant fold and the end of FoldParts both set. The
  // answer is false until the parts have been looked up, and a part that is gone counts as flat.
  return partsFound && std::all_of(shownParts.begin(), shownParts.end(),
                                   [](const auto& part) { return !part.first || part.first->LocalScale().y == 0; });
}

Routine Door::FoldParts(bool flat) {
  // As fast as the walls fold.
  constexpr float kSpeed = 3;
  constexpr float kArrived = 0.05f;
  // This is a copy, so the routine keeps its own list across the frames it waits.
  const auto parts = ShownParts();
  const auto targetOf = [flat](Vector3 scale) { return flat ? Vector3(scale.x, 0, scale.z) : scale; };
  bool arrived = false;
  while (!arrived) {
    arrived = true;
    for (const auto& [part, scale] : parts) {
      if (!part) continue;
      // Each frame covers a share of what is left, so the fold slows down towards its end. At 60
      // frames a second the share is 3/60 = 0.05, and a part of height 1 comes within 0.05 of flat
      // after 59 frames, about a second.
      const Vector3 next = Vector3::Lerp(part->LocalScale(), targetOf(scale), kSpeed * Time::Delta());
      part->SetLocalScale(next);
      arrived = arrived && Vector3::Distance(next, targetOf(scale)) <= kArrived;
    }
    co_await FrameEnd();
  }
  // The steps above only come near the target. Setting it exactly is what lets IsFolded see a 0,
  // and gives back the full standing height.
  for (const auto& [part, scale] : parts) {
    if (part) part->SetLocalScale(targetOf(scale));
  }
}

Vector3 Door::StartPoint() const {
  // The door's up axis runs through the doorway. With a reach of 2.5 and a link end of length 1,
  // this point lies 2.5 to one side of the link, and EndPoint lies on the other.
  return link->Object()->Position() + Object()->Up() * (reach * link->StartPoint().Magnitude());
}

Vector3 Door::EndPoint() const {
  return link->Object()->Position() - Object()->Up() * (reach * link->EndPoint().Magnitude());
}

bool Door::IsOnEndSide(Vector3 position) const {
  return Vector3::Distance(position, StartPoint()) > Vector3::Distance(position, EndPoint());
}

void Door::OnPointerEnter(const Ref<PointerEvent>&) {
  // Set before IsOccupied is asked, since that tests the two points that reach moves: for link
  // ends of length 1 they come in from 2.5 to 1.5.
  reach = kReachOncePointedAt;
  Cursor::Set(Resources::Load<Texture>(IsOccupied() ? "UI/Skins/cursors/Icon CursorOver-Forbidden"
                                                    : "UI/Skins/cursors/Icon CursorOver"));
}

void Door::OnPointerExit(const Ref<PointerEvent>&) { Cursor::Set(nullptr); }

void Door::OnPointerClick(const Ref<PointerEvent>& event) {
  const auto context = GetSessionContext();
  if (EditModeControl::EditMode() || event->used || (context && context->systemIsBlockingClicks)) return;
  // The click is used up even if the doorway turns out to be blocked, so handlers that heed the
  // flag do not act on it as well.
  event->used = true;
  if (IsOccupied()) return;
  const auto walker = SceneObject::FindWithTag("Player");
  const auto avatar = context ? PlayerInstancesController::CurrentPlayerAvatar() : nullptr;
  // The current avatar's pet comes first; the tagged object is asked only when there is no avatar.
  const auto pet = avatar ? avatar->GetPetController() : walker ? walker->GetComponent<IPetBehaviour>() : nullptr;
  // The target is the point on the side where the pet is not, so a second click after it has
  // crossed brings it back.
  if (pet) pet->Move(IsOnEndSide(pet.As<Component>()->Object()->Position()) ? StartPoint() : EndPoint());
}

bool Door::IsOccupied() const {
  const auto holder = FindInParents<ITileHolder>();
  const auto opening = FindInParents<SharedObject>();
  const auto property = FindInParents<HomeTheme>();
  if (!holder || !opening || !property) return false;
  const Ref<Tile> tile = holder->GetTile();
  const Ref<Tile> beyond = property->GetTile(tile->row + opening->adjacentRow, tile->column + opening->adjacentColumn);
  // Without a tile beyond, the door counts as free, whatever stands on this side. Otherwise
  // furniture on either tile can block it.
  return beyond && (IsBlockedOn(tile) || IsBlockedOn(beyond));
}

bool Door::IsBlockedOn(const Ref<Tile>& tile) const {
  using Container = FloorController::ContainerType;
  return FindInParents<HomeTheme>()->Services()->GetItemsImmediate().Any([&](const Ref<PlxPlayerItem>& item) {
    const auto container = static_cast<Container>(item->GetContainerOrdinal());
    const bool standsHere =
        (container == Container::FloorRegular || container == Container::Yard) && item->GetRoomOrdinal() == tile->index;
    if (!standsHere || !item->item || !item->inventoryPosition) return false;
    // An item's position is relative to the tile's parent, while the door's points are in world
    // space, so the parent's position is added before they are compared.
    const Bounds box(CorvantaConversion::ToVexoVector3(item->inventoryPosition) + tile->parent->Position(),
                     item->GetSize());
    return box.Contains(StartPoint()) || box.Contains(EndPoint());
  });
}

void Door::OnTriggerEnter(const Weak<Collider>& other) {
  if (!IsWalker(other)) return;
  // By default x is 275 for one leaf and 85 for the other. As 275 faces the same way as -85, the
  // two leaves turn in opposite directions, and y swaps them for a walker from the start's side.
  if (IsOnEndSide(other->Object()->Position())) {
    SwingTo(openClosedAngle.x, openClosedAngleL.x, openSound, kCameraLive);
  } else {
    SwingTo(openClosedAngle.y, openClosedAngleL.y, openSound, kCameraLive);
  }
}

void Door::OnTriggerExit(const Weak<Collider>& other) {
  if (IsWalker(other)) SwingTo(0, 0, closeSound, kCameraIdle);
}

// The running swings are stopped before new ones start; otherwise two routines would pull one leaf
// towards different angles. The follow camera gets 11 on opening, above the home cameras' 10, and
// 9 on closing, below them.
void Door::SwingTo(float angle, float angleL, const Weak<AudioSource>& sound, int cameraPriority) {
  if (sound) sound->Play();
  // Only the swings: a fold under way goes on.
  swing.Stop();
  swingL.Stop();
  if (theDoor) swing = StartRoutine(Swing(theDoor, Quaternion::Euler(0, angle, 0)));
  if (theDoorL) swingL = StartRoutine(Swing(theDoorL, Quaternion::Euler(0, angleL, 0)));
  if (followCamera) followCamera->priority = cameraPriority;
}

Routine Door::Swing(Weak<SceneObject> leaf, Quaternion target) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped; a leaf in place could otherwise give -1 and never count as arrived.
  while (std::abs(Quaternion::Dot(leaf->LocalRotation(), target)) <= kArrived) {
    // The share is held to 1 so that a long frame cannot overshoot: at a speed of 7, a frame of
    // 0.2 seconds would give 1.4.
    leaf->SetLocalRotation(Quaternion::Lerp(leaf->LocalRotation(), target, std::min(Time::Delta() * openSpeed, 1.0f)));
    co_await FrameEnd();
  }
}

}  // namespace pelluna
