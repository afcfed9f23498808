/*
 * Runs a visit from click to exit. A click cancels pending visits, sends the pet to the resting
 * place and sets isTarget. Arrival, found by trigger or by overlap test, replaces isTarget with
 * targetReached and makes this the current object; OnExit clears that and may send the pet to the
 * exit place. A walk that ends short, or a button that stops the pet, cancels a pending visit. A
 * HUD hidden at the click comes back on exit, cancel or destruction.
 */
#include "world/homes/clicks/InteractiveObject.h"

#include <algorithm>
#include <utility>

#include "client/shell/hud/GUIStackController.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/sound/MusicController.h"
#include "client/shell/widgets/GUIButtonBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/WirePairs.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/homes/placement/PlacedItemController.h"

namespace pelluna {
namespace {

// Tests both shapes at their objects' present positions and rotations, so it needs no trigger
// event.
bool Overlap(const Weak<Collider>& a, const Weak<Collider>& b) {
  const SceneObject& first = *a->Object();
  const SceneObject& second = *b->Object();
  return Physics::ComputePenetration(a, first.Position(), first.Rotation(), b, second.Position(), second.Rotation())
      .has_value();
}

}  // namespace

PELLUNA_COMPONENT(InteractiveObject);

void InteractiveObject::Describe(Type<InteractiveObject>& type) {
  using Self = InteractiveObject;
  type.Field("restingPlace", &Self::restingPlace).Field("exitPlace", &Self::exitPlace);
  type.Field("disableCollider", &Self::disableCollider).Field("hideUI", &Self::hideUI);
  type.Operation("OnExit", &Self::OnExit);
}

void InteractiveObject::Start() {
  SetTarget::Start();
  // A place that is already bound wins over the child of that name. Both may stay empty: the pet
  // then walks to the object itself, and no exit walk is made.
  if (!restingPlace) restingPlace = Object()->FindChild("RestingPlace");
  if (!exitPlace) exitPlace = Object()->FindChild("ExitPlace");
}

void InteractiveObject::OnDestroy() {
  FollowWalk(nullptr);
  GUIButtonBehaviour::PetStopped().Remove(this, &InteractiveObject::CancelInteraction);
  RestoreInterface();
  SetTarget::OnDestroy();
}

Ref<PointerEvent> InteractiveObject::CodeClick() {
  const auto event = New<PointerEvent>();
  event->canClick = true;
  event->clickCount = 1;
  return event;
}

void InteractiveObject::Click() { OnPointerUp(CodeClick()); }

void InteractiveObject::OnPointerUp(const Ref<PointerEvent>& event) {
  if (!IsClick(*event) || targetReached || IsReleaseTaken(event)) return;
  OnClicked.Raise();
  // This covers the object's own pending visit too, so one object at most waits for the pet, and a
  // HUD hidden by a pending visit is back before it is hidden again.
  for (const auto& interactive : FindAllInScene<InteractiveObject>()) interactive->CancelInteraction();
  if (const auto box = GetComponent<BoxCollider>(); box && disableCollider) box->SetEnabled(true);
  SetTarget::OnPointerDown(event);
  // Set before the walk is asked for: OnWalkEnded may run inside OnSetTarget and clear it, and the
  // && below reads it after that call.
  isTarget = true;
  FollowWalk(controller);
  // A walk refused at once has ended the visit already.
  isTarget = OnSetTarget((restingPlace ? restingPlace : Object())->Position()) && isTarget;
  if (!isTarget) FollowWalk(nullptr);
  // A button of the HUD that stops the pet ends the walk here as well; else the HUD stayed hidden for good.
  GUIButtonBehaviour::PetStopped().Remove(this, &InteractiveObject::CancelInteraction);
  // The removal above keeps repeated clicks from adding the listener twice.
  if (isTarget) GUIButtonBehaviour::PetStopped().Add(this, &InteractiveObject::CancelInteraction);
  if (isTarget && hideUI) HideInterface();
  // A pet that already stands in the zone causes no new enter event, so arrival is tested at once.
  TestCollider();
  event->Use();
  MusicController::PlayEffect("UI/Sounds/click_on_NPC");
}

void InteractiveObject::TestCollider() {
  if (!isTarget || !controller) return;
  const auto placed = FindInParents<PlacedItemController>();
  // The placed item's box is preferred to this object's own collider. Whichever is chosen goes to
  // TargetReached and is kept, so OnExit switches on the same one that was switched off.
  Weak<Collider> zone = placed ? placed->GetComponent<BoxCollider>() : nullptr;
  if (!zone) zone = GetComponent<Collider>();
  const auto body = controller.As<Component>()->GetComponent<Collider>();
  if (zone && body && Overlap(zone, body)) TargetReached(zone);
}

void InteractiveObject::OnTriggerEnter(const Weak<Collider>& other) {
  if (isTarget && other->Object()->HasTag("Player") && !SitsOutGroupGame()) TargetReached(GetComponent<Collider>());
}

void InteractiveObject::OnTriggerExit(const Weak<Collider>& other) {
  if (targetReached && other->Object()->HasTag("Player")) OnExit();
}

void InteractiveObject::TargetReached(const Weak<Collider>& target) {
  // The waiting ends first, so a further trigger cannot start the visit again and the end of the
  // walk cannot cancel it.
  isTarget = false;
  FollowWalk(nullptr);
  SetCurrent(this);
  targetReached = target;
  if (disableCollider) target->SetEnabled(false);
  OnTargetReached.Raise(true);
}

void InteractiveObject::OnExit() {
  // Another object may have become current meanwhile and has to stay so.
  if (Current().Get() == this) SetCurrent(nullptr);
  // Comes before the check below, so the HUD returns even when that one leaves early.
  RestoreInterface();
  if (IsGameObjectNull()) return;
  if (disableCollider && targetReached) targetReached->SetEnabled(true);
  if (exitPlace) OnSetTarget(exitPlace->Position());
  // Until this is cleared, OnPointerUp turns new clicks away.
  targetReached = nullptr;
}

void InteractiveObject::CancelInteraction() {
  FollowWalk(nullptr);
  // Only a pending visit is called off; one already reached keeps the HUD hidden until OnExit.
  if (std::exchange(isTarget, false)) RestoreInterface();
}

void InteractiveObject::FollowWalk(const Weak<IPetBehaviour>& pet) {
  // One walker at most is listened to, and passing null just drops it.
  if (walker) walker->WalkEnded().Remove(this, &InteractiveObject::OnWalkEnded);
  walker = pet;
  if (walker) walker->WalkEnded().Add(this, &InteractiveObject::OnWalkEnded);
}

// A walk that ends outside the object's zone, where no path reaches the object or the pet could not set out, ends the
// visit: else the pet stood there with the HUD hidden, and only a tap on the ground would bring it back.
void InteractiveObject::OnWalkEnded() {
  if (!isTarget || !walker) return;
  // One that stopped against the object with the seat that it heads for sits down there once the seat is its own.
  if (TouchesItsSeat()) return;
  // Arrival clears isTarget, so if it is still set after this test, the pet stopped short of the
  // zone.
  TestCollider();
  if (isTarget) CancelInteraction();
}

bool InteractiveObject::TouchesItsSeat() const {
  const Ref<PlxOIDIntPair> target = walker->CurrentTarget();
  if (!target) return false;
  // The second number is optional, and a missing one is looked up as 0.
  const Weak<SceneObject> seat = MountPlayer::TargetByOID(target->a, target->b.value_or(0));
  const auto mount = seat ? seat->FindInParents<IMountPlayer>() : nullptr;
  const auto body = walker.As<Component>()->GetComponent<Collider>();
  if (!mount || !body) return false;
  const auto zones = mount->GetComponents<Collider>();
  return std::ranges::any_of(zones, [&](const Weak<Collider>& zone) { return Overlap(zone, body); });
}

void InteractiveObject::HideInterface() {
  // Only one permission set is remembered, so an earlier one is given back before it is
  // overwritten.
  RestoreInterface();
  if (const auto stack = GUIStackController::Current()) permissionsSet = stack->HideAllRegisteredGuiStackElements();
}

void InteractiveObject::RestoreInterface() {
  // Taking the set out makes a second call do nothing, so exit, cancel and destruction may all
  // come here.
  const PermissionSet held = std::exchange(permissionsSet, {});
  if (const auto stack = GUIStackController::Current(); stack && held) stack->RemovePermissions(held);
}

}  // namespace pelluna
