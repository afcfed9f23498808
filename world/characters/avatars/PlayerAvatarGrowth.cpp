// The growth meter over a young pet, the offer to let it grow, and the growing up itself.

#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/diagnostics/Log.h"
#include "engine/tween/Tween.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/pets/babies/BabyEmotes.h"
#include "world/pets/babies/CribActivity.h"
#include "world/pets/growth/BabyGrowth.h"
#include "world/pets/growth/PetGrowth.h"
#include "world/pets/mypets/MyPetsAvatarController.h"

namespace pelluna {
namespace {

// Works as a settling time too: DisplayGrowthPanel restarts the routine on each change, so changes
// less than a second apart end in a single meter.
constexpr float kSecondsBeforeMeter = 1;
constexpr float kSecondsBeforeOffer = 3;
constexpr Vector2 kMeterOffset{0, 100};
constexpr Vector2 kMeterOffsetAtCrib{-256, -128};
constexpr float kLeavingCribSlowness = 40;
constexpr float kSecondsBeforeCribShrinks = 2;
constexpr float kCribShrinkSeconds = 3;
constexpr PlxOID kDiaper(4, 6, 0, 9507207);

// Does nothing in a scene that has no CameraModeController; RestoreCamera below keeps to the same
// rule.
void SwitchCamera(CameraMode mode, const Weak<SceneObject>& target) {
  if (const auto camera = FindInScene<CameraModeController>()) camera->SetCameraMode(mode, target, std::nullopt);
}

void RestoreCamera() {
  if (const auto camera = FindInScene<CameraModeController>()) camera->RestoreCamera(nullptr);
}

void ExplainNoGrowth(const char* title) {
  SystemMessageManager::DoSystemMessage(
      title, "Your baby is ready to grow, but is not in its crib. Please take the baby home before growing.", "Cancel");
}

// Takes the record by value, so that this reference keeps it alive across the waits. A pet without
// an outfit, or one not wearing the diaper, is left as it is.
Promise<> TakeOffDiaper(Ref<PlxPlayerAvatar> pet) {
  const auto outfit = co_await pet->GetCurrentOutfit(false);
  if (!outfit) co_return;
  const auto items = co_await outfit->GetOutfitItems();
  if (const auto diaper = items.Find([](const auto& item) { return item->itemID == kDiaper; })) {
    co_await outfit->RemoveOutfitItem(diaper);
  }
}

}  // namespace

void PlayerAvatarController::OnPlayerAvatarGrowthPointsChanged(int previous, int current, PlxOID source) {
  // Here the source must be the pet's owner, while the two task handlers below compare it with the
  // signed-in player.
  if (source != PlayerAvatar->playerID || !(IsBaby() || IsKid())) return;
  bonusGrowthCount = {previous, current};
  DisplayGrowthPanel();
}

void PlayerAvatarController::OnPlayerAvatarBabyTasksChanged(int oldCount, int newCount, PlxOID source) {
  if (source != GetSession()->Player()->oid) return;
  babyTaskCount = {oldCount, newCount};
  DisplayGrowthPanel();
}

void PlayerAvatarController::OnPlayerAvatarChildTasksChanged(int oldCount, int newCount, PlxOID source) {
  if (source != GetSession()->Player()->oid) return;
  kidTaskCount = {oldCount, newCount};
  DisplayGrowthPanel();
}

void PlayerAvatarController::DisplayGrowthPanel() {
  // Stopping the old routine also cancels an offer it had not made yet, so only the last of
  // several quick changes can lead to the question.
  growthPanelRoutine.Stop();
  growthPanelRoutine = StartRoutine(ShowGrowth());
}

Routine PlayerAvatarController::ShowGrowth() {
  co_await Seconds(kSecondsBeforeMeter);
  const Weak<SceneObject> canvas = SceneObject::Find("Canvas");
  // The model may still be under construction, and the meter needs a head to hang from.
  co_await Until([this] { return controller && controller->GetHead(); });
  const Weak<SceneObject> head = controller->GetHead();
  // Asked again after every wait, because the canvas or the head can be destroyed while the
  // routine sleeps.
  const auto canShow = [&] { return PlayerAvatar->avatar && canvas && head; };
  if (!canShow()) co_return;

  // Copied only after the waits, so it holds the newest counts; the offer below judges by this
  // same copy.
  const Change tasks = IsBaby() ? babyTaskCount : kidTaskCount;
  if (currentBabyGrowth) Destroy(currentBabyGrowth->Object());
  currentBabyGrowth = BabyGrowth::Show(canvas, head, FindInScene<CribActivity>() ? kMeterOffsetAtCrib : kMeterOffset);
  if (currentBabyGrowth) {
    currentBabyGrowth->SetAvatar(tasks.before, tasks.now, bonusGrowthCount.before, bonusGrowthCount.now, PlayerAvatar);
  }
  // Marks the bonus as shown. After a change from 5 to 8 the meter gets 5 and 8, and the pair
  // becomes 8 and 8, so a later meter raised by a task alone does not show the gain again.
  bonusGrowthCount.before = bonusGrowthCount.now;

  co_await Seconds(kSecondsBeforeOffer);
  if (!canShow()) co_return;
  // The offer needs an exact match with the number of tasks in the pet's template: with 10
  // required, a count of 10 asks the question, and 9 does not.
  if (tasks.now == (IsBaby() ? PlayerAvatar->avatar->babyTasks : PlayerAvatar->avatar->kidTasks)) OfferToGrow();
}

void PlayerAvatarController::OfferToGrow() {
  const CallbackDelegate<bool> onAnswer(this, &PlayerAvatarController::OnOk);
  // The order matters. A kid passes this test wherever it is, a baby only at home, and the
  // stroller has to be ruled out before the general question for babies.
  if (!GetSession()->IAmHome() && !IsKid()) {
    ExplainNoGrowth("Cannot grow in this location!");
  } else if (IsBaby() && GetParentScript<Stroller>()) {
    ExplainNoGrowth("Cannot grow in a stroller!");
  } else if (IsBaby()) {
    SystemMessageManager::Ask("Grow the Baby?",
                              "Your baby is ready to grow into a kid.\nYou can grow now or stay as a baby!", onAnswer,
                              "Grow Now", "Stay Baby");
  } else if (IsKid()) {
    SystemMessageManager::Ask("Grow the Child?",
                              "Your child is ready to grow into an adult.\nYou can grow now or stay as a child!",
                              onAnswer, "Grow Now", "Stay Child");
  }
}

void PlayerAvatarController::OnOk(bool confirmed) {
  if (!confirmed) return;
  if (const auto activity = FindInScene<CribActivity>()) activity->Object()->Send("OnCancel");
  GrowAvatar();
}

void PlayerAvatarController::OnPlayerAvatarStateChange(int oldState, int newState, PlxOID source) {
  // Growth caused by the signed-in player is not replayed here, and without a behaviour there is
  // nothing to animate.
  if (source == GetSession()->Player()->oid || !controller) return;
  if (!FindInScene<MyPetsAvatarController>()) {
    SwitchCamera(oldState == PlxAvatar::STATE_BABY ? CameraMode::BabyGrowth : CameraMode::KidGrowth, BehaviourObject());
  }
  // Finally gives the camera back even when the growing stops early, for example because no grown
  // model came.
  GrowAndReplaceAvatar(newState).Finally(this, [] { RestoreCamera(); });
}

Promise<> PlayerAvatarController::GrowAndReplaceAvatar(int newState) {
  // Becoming a kid is taken to mean getting out of a crib. For any other new state the pet first
  // moves to the position of its parent object.
  const bool leavesCrib = newState == PlxAvatar::STATE_KID;
  if (!leavesCrib) co_await controller->Move(BehaviourObject()->Parent()->Position());
  const Weak<SceneObject> grown = co_await InstantiateAvatar(newState, false);
  // The behaviour can vanish during the wait, and the call may hand back the model already in use;
  // either way there is nothing to grow into.
  if (!controller || !grown || grown == avatar) co_return;

  // A baby that hangs directly from this object sits on nothing, and LeaveCrib relies on a crib
  // two levels above the body.
  if (leavesCrib && BehaviourObject()->Parent() != Object()) LeaveCrib();
  // A baby leaving its crib already plays the growing accent.
  co_await PetGrowth::Grow(controller, grown, PlayerAvatar, !leavesCrib);
  if (!Object()) co_return;
  // The changed model has the grown one's shape; it is made anew where it stands, with all that it wears.
  InitialPosition = GetPosition();
  InitialRotation = GetRotation();
  // Cleared so that the new model is not sent back to the seat the pet has just left.
  InitialTarget = nullptr;
  // Asked for before the creation starts. If it ended at once, a promise taken afterwards would
  // wait for the next creation instead.
  const auto created = WhenCreated();
  CompleteCreation();
  co_await created;
}

void PlayerAvatarController::LeaveCrib() {
  // The body hangs from the seat, and the seat from the crib.
  const Weak<SceneObject> crib = BehaviourObject()->Parent()->Parent();
  if (const auto pet = controller.As<PetController>()) pet->SetSaveParent(Object());
  // The pet lands where the crib stands but at height zero: a crib at (3, 0.8, 5) gives (3, 0, 5).
  controller->Unmount(crib->Position().WithY(0), crib->Rotation(), AnimationAccent::Grow, kLeavingCribSlowness);
  // For another player's pet only the climb out is shown; shrinking the crib and changing the
  // stored outfit are left to the owner's client.
  if (IsSyncPlayer) return;
  // The shrinking starts after 2 seconds and takes 3, so the diaper comes off about 5 seconds
  // after the baby starts to climb out.
  Tween::Scale(crib, Vector3::Zero(), kCribShrinkSeconds).SetDelay(kSecondsBeforeCribShrinks).OnComplete(this, [this] {
    TakeOffDiaper(PlayerAvatar);
  });
}

void PlayerAvatarController::CheckBabyStatus() {
  const Weak<SceneObject> emotes = SceneObject::Find(BabyEmotes::kPanelName);
  // Undoes the view set for an earlier baby before a new one is chosen. If the pet is no longer a
  // baby, the panel goes as well.
  if (emotes) RestoreCamera();
  if (IsBaby()) {
    SwitchCamera(CameraMode::BabyView, avatar);
    CallAfter(1, [this] { BabyEmotes::ShowFor(this); });
  } else if (emotes) {
    Destroy(emotes);
  }
}

void PlayerAvatarController::CheckChildStatus() {
  if (IsKid() && InitialTarget) Log::Info("Still on a crib?");
}

}  // namespace pelluna
