/*
 * Moves a baby between a stroller and a seat. A player's stroller that enters the trigger starts
 * TakeFrom, which reserves a seat, takes the baby out and mounts it. Where WaitAtStart is false,
 * the baby goes back into the stroller as soon as mounting ends; otherwise it stays until a click
 * or the stroller's departure leads to HandBack. The released flag is false while TakeFrom is
 * moving a baby, and WaitToRelease polls it. The code also passes restarts of the animation
 * between players.
 */
#include "world/characters/mounts/MountBaby.h"

#include "client/services/world/SyncingServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxActionState.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountedAnimation.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/vehicles/Stroller.h"

namespace pelluna {
namespace {

constexpr const char* kResetAnimation = "ResetAnimation";

Weak<PlayerAvatarController> AvatarOf(const PetController& pet) {
  return pet.ParentController().As<PlayerAvatarController>();
}

/// The first or the last stroller in the scene that is the item with this id.
Weak<Stroller> StrollerWithItem(PlxOID itemId, bool last) {
  // Stays null when no stroller matches, which PutInto accepts.
  Weak<Stroller> found;
  for (const auto& stroller : FindAllInScene<Stroller>()) {
    if (!stroller->PlayerItem() || stroller->PlayerItem()->oid != itemId) continue;
    found = stroller;
    if (!last) break;
  }
  return found;
}

/// The stroller that the baby's record names.
Weak<Stroller> StrollerOf(const PetController& baby) {
  return StrollerWithItem(AvatarOf(baby)->PlayerAvatar->parentID, false);
}

void PutInto(const Weak<Stroller>& stroller, const Weak<PetController>& baby) {
  if (stroller && baby) stroller->MountPlayerScript()->MountImmediately(AvatarOf(*baby), baby, Vector3::Zero(), 0);
}

Weak<Stroller> PlayersStroller(const Collider& collider) {
  return collider.Object()->HasTag("Player") ? collider.GetComponent<Stroller>() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(MountBaby);

void MountBaby::Describe(Type<MountBaby>& type) { type.Operation("ExitOuterBounds", &MountBaby::ExitOuterBounds); }

void MountBaby::OnCreate() {
  persistPosition = false;
  Subscribe(PlxPlayerActionNotify::kChannel, {this, &MountBaby::OnPlayerActionNotify});
}

void MountBaby::OnDestroy() {
  MountPlayer::OnDestroy();
  UnSubscribe(PlxPlayerActionNotify::kChannel, {this, &MountBaby::OnPlayerActionNotify});
}

void MountBaby::OnTriggerEnter(const Weak<Collider>& other) {
  const Weak<Stroller> stroller = PlayersStroller(*other);
  if (!stroller || GetSessionContext()->isPlayingGroupGame) return;
  // The stroller must be heading for a seat of this very mount; merely passing through the trigger
  // does nothing.
  if (const auto baby = stroller->Baby(); baby && TargetSeatOf(*stroller)) TakeFrom(stroller, baby);
}

Promise<> MountBaby::TakeFrom(Weak<Stroller> stroller, Weak<PetController> baby) {
  const Weak<PlayerAvatarController> avatar = AvatarOf(*baby);
  const auto reservation = Reserve(stroller->CurrentTarget(), avatar->Id());
  // The reservation takes time, in which the mount or the stroller may vanish or the baby may
  // change. Nothing has been moved yet, so leaving here needs no undoing.
  if (!co_await reservation.Succeeds() || !Object() || !stroller || stroller->Baby() != baby) co_return;

  // The granted seat may differ from the one asked for, and the stroller's target has to name it.
  stroller->SetTarget(reservation.Value(), false);
  // The baby's parent is still its place in the stroller here, so this must come before the baby
  // is given another parent.
  stroller->MountPlayerScript()->OnUnmountImmediate(baby->Object()->Parent(), avatar);
  if (!avatar->IsSyncPlayer) GetSession()->Player()->SendEvent("MountPlayer", avatar->Id(), {Object()->Name()});
  if (!WaitAtStart()) baby->Object()->SetParent(avatar->Object());

  // Set only after the checks above, since an early return there would leave WaitToRelease
  // waiting.
  released = false;
  const Promise<> seating = MountPlayer::Mount(baby, avatar);
  avatar->PlayerAvatar->GetBabyState()->AwardHappinessToSavedState(1);
  // The result is dropped on purpose: the baby is put back and the flag restored even if the
  // seating failed.
  co_await seating.Succeeds();
  if (!WaitAtStart()) PutInto(stroller, baby);
  released = true;
}

Promise<> MountBaby::Mount(Weak<PetController> controller, Weak<PlayerAvatarController> parentController) {
  // On a ride the baby hangs from its avatar rather than from the stroller while it is being
  // mounted.
  if (!WaitAtStart()) controller->Object()->SetParent(parentController->Object());
  co_await MountPlayer::Mount(controller, parentController);
  if (WaitAtStart() || !controller || !parentController) co_return;
  // Takes the last matching stroller in the scene, whereas StrollerOf takes the first. The two
  // differ only if several strollers carry the same item.
  PutInto(StrollerWithItem(parentController->PlayerAvatar->parentID, true), controller);
}

Promise<> MountBaby::WaitToRelease() {
  while (!released && Object()) co_await NextFrame();
}

Weak<PetController> MountBaby::GetBaby() const {
  for (const auto& seat : Seats()) {
    const auto baby = seat->FindInChildren<PetController>();
    // Babies synced from other players are passed over, so a click or a departing stroller never
    // hands those back.
    if (baby && AvatarOf(*baby) && !AvatarOf(*baby)->IsSyncPlayer) return baby;
  }
  return nullptr;
}

void MountBaby::OnPointerClick(const Ref<PointerEvent>&) {
  if (const auto baby = GetBaby()) HandBack(baby, StrollerOf(*baby));
}

void MountBaby::ExitOuterBounds(const Weak<Collider>& other) {
  const auto baby = GetBaby();
  // Both sides are null when something else leaves and the baby has no stroller. They then compare
  // equal, and HandBack returns because the stroller is missing.
  if (baby && PlayersStroller(*other) == StrollerOf(*baby)) HandBack(baby, StrollerOf(*baby));
}

void MountBaby::HandBack(const Weak<PetController>& baby, const Weak<Stroller>& stroller) {
  // A ride returns the baby by itself in TakeFrom or Mount, so a click during the ride changes
  // nothing.
  if (!stroller || !WaitAtStart() || !IsOccupied()) return;
  // The message carries the baby's present parent, so it has to go out before PutInto moves the
  // baby.
  Object()->SendDown("OnUnMounted", baby->Object()->Parent());
  PutInto(stroller, baby);
}

void MountBaby::NotifyResetAnimation() {
  // Only the client whose own baby sits here sends this, so the other clients do not repeat it.
  if (GetBaby())
    SyncingServices::ActionNotify(Id(), SyncingServices::ActionType::SyncTarget, kResetAnimation, false, false, 0);
}

void MountBaby::OnPlayerActionNotify(Ref<PlxClientNotify> push) {
  const auto action = push->BodyAs<PlxPlayerActionNotify::PlxRequest>()->actionState;
  // The sender has already restarted its own animation, and each mount answers only to pushes that
  // carry its id.
  if (!action || action->pid == GetSession()->Player()->oid || action->targetID != Id()) return;
  if (static_cast<SyncingServices::ActionType>(action->actionType) != SyncingServices::ActionType::SyncTarget) return;
  if (const auto ride = GetComponent<MountedAnimation>(); ride && action->parameters == kResetAnimation)
    ride->Restart();
}

}  // namespace pelluna
