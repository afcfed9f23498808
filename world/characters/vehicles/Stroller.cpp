/*
 * Runs a vehicle that one pet pushes while a baby sits in a second seat. A click at home sets
 * toBeOccupied, and the next SetRedirect uses it up by offering the babies, whose choice returns
 * through OnBabySelected. While the stroller moves, KeepPace follows the navigation agent each
 * frame, picks walking or running, and passes the speed on to the rider. Unmount puts the baby
 * down before the pusher leaves. The second seat is enabled and disabled together with the
 * occupied flag, except in SetRedirect, which enables it at once.
 */
#include "world/characters/vehicles/Stroller.h"

#include "client/session/SessionManager.h"
#include "engine/animation/Animator.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/property/HomeController.h"
#include "world/pets/babies/MyBabiesController.h"

namespace pelluna {
namespace {

constexpr const char* kIsPush = "isPush";
constexpr int kRidden = 0;
constexpr float kRampSeconds = 1;

}  // namespace

PELLUNA_COMPONENT(Stroller);

void Stroller::Describe(Type<Stroller>& type) {
  type.Field("mountPlayerScript", &Stroller::mountPlayerScript)
      .Field("minRunnableDistance", &Stroller::minRunnableDistance);
  type.Operation("OnMounted", &Stroller::OnBabyMounted);
}

// Looks below the seat in the scene, so a pet counts as the baby once it is a child of the seat.
Weak<PetController> Stroller::Baby() const {
  const auto seat = mountPlayerScript->SeatAt(0);
  return seat ? seat->FindInChildren<PetController>() : nullptr;
}

void Stroller::OnPointerClick(const Ref<PointerEvent>& event) {
  MobileObject::OnPointerClick(event);
  if ((!redirect || !parent->IsSyncPlayer) && GetSession()->IAmHome()) toBeOccupied = true;
}

void Stroller::SetRedirect(const Weak<IPetBehaviour>& rider, const Ref<PlxPlayerItem>& item,
                           const Weak<PlayerAvatarController>& avatar) {
  MobileObject::SetRedirect(rider, item, avatar);
  mountPlayerScript->SetEnabled(true);
  SetAnimationBooleanParameter(kIsPush, true);
  if (toBeOccupied && !occupied) {
    OfferBabies();
  } else {
    StartRoutine(ShowPushing());
  }
}

// A pet that is made pushing gets its animations later.
Routine Stroller::ShowPushing() {
  // Waiting also ends when the rider is gone, since the parameter may then never appear.
  co_await Until([this] { return !redirect || (GetAnimator() && GetAnimator()->HasParameter(kIsPush)); });
  // The pushing pose is dropped only where unmounting is allowed and the item's state is not
  // kRidden.
  if (redirect) SetAnimationBooleanParameter(kIsPush, !AllowsUnmounted() || PlayerItem()->itemState == kRidden);
}

// Only babies staying in the current property count. With none, the chooser is skipped and the
// same callback runs as for a declined choice, which clears toBeOccupied and disables the seat.
void Stroller::OfferBabies() {
  const Ref<PlxPlayerMaze> property = FindInScene<HomeController>()->CurrentPlayerMaze();
  const bool hasBabies = property->GetPlayerAvatarsImmediate().Any([&](const Ref<PlxPlayerAvatar>& pet) {
    return pet->buildingID == property->oid && pet->state == PlxAvatar::STATE_BABY;
  });
  hasBabies ? MyBabiesController::ChooseForStroller({this, &Stroller::OnBabySelected}) : OnBabySelected(false, nullptr);
}

void Stroller::OnBabySelected(bool valid, Ref<PlxPlayerAvatar> baby) {
  SetOccupied(valid);
  selectedAvatar = baby;
  toBeOccupied = false;
  // A baby with no avatar in the scene cannot be seated yet, so its change of parent is awaited.
  if (baby && !PlayerInstancesController::GetPlayerController(baby->playerID)->GetPlayerAvatar(baby->oid)) {
    baby->OnPlayerAvatarParentChanged.Add(this, &Stroller::OnBabyParentChanged);
  }
}

// Other parent changes are ignored until the baby belongs to this stroller's item. The handler
// then removes itself, so the avatar is added once.
void Stroller::OnBabyParentChanged() {
  if (selectedAvatar->parentID != PlayerItem()->oid) return;
  selectedAvatar->OnPlayerAvatarParentChanged.RemoveAll(this);
  PlayerInstancesController::Instance()->AddInactiveAvatars(selectedAvatar->playerID, {selectedAvatar}, false);
}

void Stroller::SetOccupied(bool value) {
  occupied = value;
  mountPlayerScript->SetEnabled(value);
}

void Stroller::SetTarget(const Ref<PlxOIDIntPair>& target, bool checkCollisions) {
  if (const auto baby = Baby()) baby->SetTarget(target, checkCollisions);
  MobileObject::SetTarget(target, checkCollisions);
}

// The baby's new parent is stored before the base class unmounts the pusher. Away from home, or
// for a baby that is a sync player, that step is skipped and only the seat is released.
Promise<bool> Stroller::Unmount(std::optional<Vector3> endPosition, Quaternion endRotation,
                                AnimationAccent transitionAnimation, float speedDemultiplier) {
  const auto seat = mountPlayerScript->SeatAt(0);
  const Weak<PlayerAvatarController> baby = seat ? seat->occupant : nullptr;
  SetAnimationBooleanParameter(kIsPush, false);
  if (baby && !baby->IsSyncPlayer && GetSession()->IAmHome()) {
    const auto setDown = New<PlxPlayerAvatar>(baby->PlayerAvatar);
    setDown->parentID = setDown->playerAvatarItemId;
    setDown->parentOrdinal = 0;
    if (const auto animator = baby->controller->GetAnimator()) animator->Rebind();
    co_await GetSession()->Player()->UpdateAvatar(setDown).Succeeds();
    // The stroller can be destroyed during the update, and nothing below may touch it then.
    if (!Object()) co_return false;
  }
  SetOccupied(false);
  co_return co_await MobileObject::Unmount(endPosition, endRotation, transitionAnimation, speedDemultiplier);
}

void Stroller::SetObjectState(MobileObjectState newState) {
  MobileObject::SetObjectState(newState);
  // Changing between moving states must not start a second routine beside the one that is running.
  if (newState != MobileObjectState::Stopped && !movementRoutine.IsRunning())
    movementRoutine = StartRoutine(KeepPace());
}

Routine Stroller::KeepPace() {
  co_await Until([this] { return agent->IsOnMesh() && agent->RemainingDistance() > 0; });
  // The destination at the start counts as handled; speed is chosen again when it changes or when
  // a run nears its end.
  Vector3 destination = agent->Destination();
  while (redirect && (state == MobileObjectState::MovingSlow || state == MobileObjectState::MovingFast)) {
    if (!agent->IsEnabled() || agent->RemainingDistance() <= 0) {
      state = MobileObjectState::Idle;
      SetAnimationState(AnimationState::Idle);
      break;
    }
    // With minRunnableDistance at 1, a run whose remaining path falls below 1 is reassessed and
    // becomes a walk.
    const bool isLastStretch =
        state == MobileObjectState::MovingFast && agent->RemainingDistance() <= minRunnableDistance;
    if (agent->Destination() != destination || isLastStretch) {
      destination = agent->Destination();
      SetMovementSpeedAndState(destination);
    }
    ShowRiderSpeed(CurrentSpeed());
    co_await FrameEnd();
  }
  // Reached however the loop ends, so the rider does not go on walking on the spot.
  ShowRiderSpeed(0);
}

// Measures the straight line, not the path: with a threshold of 1, a target 3 away is run to and
// one 0.6 away is walked to.
void Stroller::SetMovementSpeedAndState(Vector3 destination) {
  const bool runs = Vector3::Distance(Object()->Position(), destination) >= minRunnableDistance;
  state = runs ? MobileObjectState::MovingFast : MobileObjectState::MovingSlow;
  // A ramp in progress is left to finish, so two tweens do not write the agent's speed together.
  if (tween.IsActive()) return;
  tween =
      Tween::Value(this, 0, runs ? fastSpeed : slowSpeed, kRampSeconds, [this](float speed) { agent->speed = speed; });
}

}  // namespace pelluna
