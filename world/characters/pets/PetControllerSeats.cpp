/*
 * Puts the pet on seats and takes it off again. Mount starts SlideIn and Unmount starts SlideOut,
 * MountImmediately skips the slide, and Move and Teleport leave a seat through UnmountIfNecessary.
 * A full round takes `state` from Mounting through OffMesh to a mounted state, then through
 * UnMounting, OffMesh and Unmounted to Idle, where the agent comes back on. `itemMountedOn`,
 * `startMountPosition` and `saveParent` keep the seat, the way back and the former parent between
 * the two halves.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "protocol/model/WirePairs.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/Stroller.h"

namespace pelluna {
namespace {

/// From the start of the jump's animation until the pet leaves the ground.
constexpr float kTakeOffSeconds = 0.6f;
/// Before getting up, and again after landing.
constexpr float kUnmountPauseSeconds = 0.4f;
// A slide that covers a share of the rest would hardly ever end exactly on the spot, so this near
// counts as there. At 60 frames a second a jumpSpeed of 20 covers a third per frame: from 3 away,
// 11 frames bring the pet below 0.05.
constexpr float kArrivalDistance = 0.05f;

/// Goes a share of the remaining way, so the slide eases out.
void SlideTowards(SceneObject& pet, Vector3 position, float moveRate, Quaternion rotation, float turnRate) {
  // The share of the turn is capped at the whole: a turnRate of 20 in a frame of 0.1 seconds gives
  // 2, which becomes 1.
  pet.SetPositionAndRotation(Vector3::Lerp(pet.Position(), position, moveRate * Time::Delta()),
                             Quaternion::Lerp(pet.Rotation(), rotation, Math::Clamp01(turnRate * Time::Delta())));
}

}  // namespace

// Ignored during a slide; a null target clears the current one. With checkCollisions, a pet that
// already touches the seat is reported to it by hand through OnTriggerEnter.
void PetController::SetTarget(const Ref<PlxOIDIntPair>& target, bool checkCollisions) {
  if (state == ControllerState::OffMesh) return;
  SetCurrentTarget(target);
  if (!target || !checkCollisions || state == ControllerState::MountedOnMobile) return;
  if (state != ControllerState::Mounted) {
    if (const auto mount = OnTarget(target)) mount->OnTriggerEnter(GetComponent<CapsuleCollider>());
  }
  if (state == ControllerState::Mounted && FindInParents<Stroller>()) SetTargetFromStroller(target);
}

// The pet of a sync player is mounted directly on the seat found by its ids, wherever it stands.
// Otherwise the pet must touch the target, and then the stroller goes there with it: it takes over
// the target, and its capsule is the one reported to the mount.
void PetController::SetTargetFromStroller(const Ref<PlxOIDIntPair>& target) {
  const auto view = ParentController().As<PlayerAvatarController>();
  if (view && view->IsSyncPlayer) {
    const Weak<SceneObject> seat = MountPlayer::TargetByOID(target->a, target->b.value_or(0));
    if (const auto mount = seat ? seat->FindInParents<IMountPlayer>() : nullptr) mount->Mount(this, view);
    return;
  }
  const Weak<IMountPlayer> mount = OnTarget(target);
  if (!mount) return;
  const Weak<SceneObject> strollerSeat = Object()->Parent();
  // Passes false because the contact is already known and is reported on the next line.
  strollerSeat->FindInParents<Stroller>()->SetTarget(CurrentTarget(), false);
  mount->OnTriggerEnter(strollerSeat->FindInParents<CapsuleCollider>());
}

// Spans the pet's capsule from its lower to its upper end: with height 1 and a centre 0.5 above
// the pet, from 0 to 1 above it. A target without `b` asks for mounting point 0, but matches only
// a seat whose pair has no `b` either.
Weak<IMountPlayer> PetController::OnTarget(const Ref<PlxOIDIntPair>& target) const {
  const auto capsule = GetComponent<CapsuleCollider>();
  if (!capsule) return nullptr;
  const Vector3 bottom = Object()->Position() + capsule->Center() - Vector3::Up() * (capsule->Height() / 2);
  const Vector3 top = bottom + Vector3::Up() * capsule->Height();
  for (const Weak<Collider>& touched : Physics::OverlapCapsule(bottom, top, capsule->Radius())) {
    const auto mount = touched->GetComponent<IMountPlayer>();
    const Ref<PlxOIDIntPair> seat = mount ? mount->GetMountingPoint(target->b.value_or(0)) : nullptr;
    if (seat && seat->a == target->a && seat->b == target->b) return mount;
  }
  return nullptr;
}

Promise<bool> PetController::Mount(Vector3 leavingMeshPosition, const Weak<SceneObject>& mounted, bool parented,
                                   const Weak<SceneObject>& itemOn, AnimationState animation) {
  if (!IsOnMeshState() && Object()->Parent() == mounted) return Promise<bool>::Resolved(false);
  // An earlier slide would go on pulling the pet to its old seat; whoever waited for it gets
  // false.
  StopSlideIn();
  startMountPosition = leavingMeshPosition;
  itemMountedOn = itemOn;
  SetCurrentTarget(nullptr);
  SetControllerState(ControllerState::Mounting);
  const Deferred<bool> outcome;
  // The pose is read once, here. If the seat moves meanwhile, a parented pet catches up when
  // AttachToSeat puts it at the seat's origin.
  slideIn = StartRoutine(SlideIn(mounted->Position(), mounted->Rotation(), parented, animation, outcome));
  // Set after the start without harm, as SlideIn waits for the take-off before it clears the
  // field.
  seated = outcome;
  return outcome.GetPromise();
}

Routine PetController::SlideIn(Vector3 position, Quaternion rotation, bool parented, AnimationState animation,
                               Deferred<bool> outcome) {
  SetControllerState(ControllerState::OffMesh);
  SetAnimationState(AnimationState::Idle);
  PlayAnimationAccent(AnimationAccent::Jump);
  co_await Seconds(kTakeOffSeconds);
  do {
    co_await FrameEnd();
    SlideTowards(*Object(), position, jumpSpeed, rotation, jumpSpeed * 0.5f);
  } while (Vector3::Distance(Object()->Position(), position) >= kArrivalDistance);

  // From here on StopSlideIn does nothing, so the outcome is resolved once, by this routine.
  seated = nullptr;
  if (!itemMountedOn) {
    // The seat was taken away in mid-air.
    Object()->SetPosition(startMountPosition);
    Idle();
    outcome.Resolve(false);
    co_return;
  }
  if (parented) AttachToSeat(itemMountedOn);
  SetAnimationState(animation);
  SetSeated(static_cast<bool>(itemMountedOn->FindInParents<MobileObject>()));
  outcome.Resolve(true);
}

// `seated` is set just while a slide onto a seat is under way, so it serves as the test for one.
void PetController::StopSlideIn() {
  if (!seated) return;
  slideIn.Stop();
  // Not inside this call, so that whoever waits finds the pet in its new state.
  std::exchange(seated, nullptr).Follow(Promise<bool>::Resolved(false));
}

// Seats the pet within the call, with no jump and no promise. A "Sit" seat of a stroller counts as
// Mounted although it may belong to a mobile object, and SetTarget relies on that to pass targets
// on to the stroller.
void PetController::MountImmediately(const Weak<SceneObject>& itemOn, Vector3 startPosition, bool parented,
                                     AnimationState animation) {
  StopSlideIn();
  itemMountedOn = itemOn;
  startMountPosition = startPosition;
  const bool isStrollerSeat =
      itemOn->FindInParents<Stroller>() && itemOn->Name().Str().find("Sit") != std::string::npos;
  SetSeated(itemOn->FindInParents<MobileObject>() && !isStrollerSeat);
  SetAnimationState(animation);
  SetCurrentTarget(nullptr);
  if (parented) AttachToSeat(Object());
}

// Needs `itemMountedOn` to be set. The local pose is zeroed after the change of parent, since it
// is measured from the seat.
void PetController::AttachToSeat(const Weak<SceneObject>& toldToAnimate) {
  // A pet that goes from seat to seat must come back to where it was before the first.
  if (!saveParent) saveParent = Object()->Parent();
  Object()->SetParent(itemMountedOn);
  toldToAnimate->Send("DoAnimation");
  Object()->SetLocalPosition(Vector3::Zero());
  Object()->SetLocalRotation(Quaternion::Identity());
}

void PetController::SetSeated(bool onMobile) {
  SetControllerState(onMobile ? ControllerState::MountedOnMobile : ControllerState::Mounted);
  if (!onMobile) SetAnimationBooleanParameter("isMounted", true);
}

// Asks the mount for a landing place near the goal; a zero vector means that it has none, and the
// pet returns to where it got on. The demultiplier of 2 halves the slide's rate, from 20 to 10 by
// default.
Promise<bool> PetController::UnmountIfNecessary(Vector3 finalPosition) {
  if (IsOnMeshState()) return Promise<bool>::Resolved(false);
  if (const auto mount = itemMountedOn ? itemMountedOn->FindInParents<IMountPlayer>() : nullptr) {
    const Vector3 landing = mount->CheckBoundaries(finalPosition, Navigation::kAgentRadius * 0.5f, finalPosition);
    if (landing != Vector3::Zero()) startMountPosition = landing;
  }
  auto landed = Unmount(startMountPosition, FacingTowards(startMountPosition), AnimationAccent::Jump, 2);
  // Set after Unmount, which clears it. SlideOut reads it at its very end, so it is in time.
  landingGoesOn = true;
  return landed;
}

// Also breaks off a slide onto a seat, for which `itemMountedOn` is already set. With neither a
// seat nor such a slide it yields false at once. Without an endPosition the pet goes back to where
// it got on, and endRotation is ignored.
Promise<bool> PetController::Unmount(std::optional<Vector3> endPosition, Quaternion endRotation,
                                     AnimationAccent transitionAnimation, float speedDemultiplier) {
  const bool isSeated = state == ControllerState::Mounted || state == ControllerState::MountedOnMobile;
  if (!isSeated && !itemMountedOn) return Promise<bool>::Resolved(false);
  StopSlideIn();
  if (!endPosition) {
    endPosition = startMountPosition;
    endRotation = FacingTowards(startMountPosition);
  }
  if (saveParent) Object()->SetParent(std::exchange(saveParent, nullptr));
  landingGoesOn = false;
  SetControllerState(ControllerState::UnMounting);
  // The seat is told while the field still names it.
  if (itemMountedOn) itemMountedOn->SendUp("OnUnMounted", itemMountedOn);
  itemMountedOn = nullptr;
  // Zero stands for "not known" in GetStartMountPosition; the end position has been copied by now.
  startMountPosition = Vector3::Zero();

  const Deferred<bool> landed;
  StartRoutine(SlideOut(*endPosition, endRotation, transitionAnimation, speedDemultiplier, landed));
  return landed.GetPromise();
}

// The pauses alone take 0.4 + 0.6 + 0.4 = 1.4 seconds, or 0.8 without a transition.
Routine PetController::SlideOut(Vector3 position, Quaternion rotation, AnimationAccent transition,
                                float speedDemultiplier, Deferred<bool> landed) {
  SetControllerState(ControllerState::OffMesh);
  SetAnimationState(AnimationState::Idle);
  co_await Seconds(kUnmountPauseSeconds);
  if (transition != AnimationAccent::None) {
    PlayAnimationAccent(transition);
    co_await Seconds(kTakeOffSeconds);
  }
  do {
    co_await FrameEnd();
    SlideTowards(*Object(), position, jumpSpeed / speedDemultiplier, rotation, jumpSpeed);
  } while (Vector3::Distance(Object()->Position(), position) > kArrivalDistance);

  // Unmounted is not a mesh state, so the agent stays off through the last pause.
  SetControllerState(ControllerState::Unmounted);
  SetAnimationBooleanParameter("isMounted", false);
  co_await Seconds(kUnmountPauseSeconds);
  // Must come before the promise is resolved: it turns the agent back on, and a waiting Move then
  // needs it on the mesh.
  Idle();
  landed.Resolve(true);
  // One that walks or is put somewhere else from here stands clear there, if at all.
  if (!landingGoesOn) PlayerInstancesController::StepOffOthers(this);
}

// The height difference is dropped so that the pet stays upright.
Quaternion PetController::FacingTowards(Vector3 point) const {
  return Quaternion::LookRotation((point - Object()->Position()).WithY(0));
}

// Falls back to the current position unless the pet is Mounted and its way back is known; on a
// mobile seat it is the current position too.
Vector3 PetController::GetStartMountPosition() const {
  const bool isKnown = state == ControllerState::Mounted && startMountPosition != Vector3::Zero();
  return isKnown ? startMountPosition : Object()->Position();
}

}  // namespace pelluna
