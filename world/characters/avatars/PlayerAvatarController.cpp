/*
 * Runs a player's pet in the world, from building its model to its tag, its place and the clicks
 * on it. Start subscribes to the record and then builds, except for a baby without a parent, where
 * waiting callers get nothing. A build is a chain of downloads; creationCount tells an outdated
 * one to stop, and WhenCreated is answered by the latest. `avatar` is the model and `controller`
 * what drives it, which can sit on another object while the pet is in a vehicle. Position and
 * rotation come from the record or the starting values while there is no controller.
 */
#include "world/characters/avatars/PlayerAvatarController.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/outfits/SlotController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/pets/babies/CribActivityLoader.h"
#include "world/social/players/OtherPlayerDetailsPanel.h"

namespace pelluna {
namespace {

constexpr const char* kFoodChannel = "PortraitConsumeFood";

bool IsInside(Vector3 point, Vector3 min, Vector3 max) {
  // Height is left out, and the borders count as outside.
  return min.x < point.x && point.x < max.x && min.z < point.z && point.z < max.z;
}

}  // namespace

PELLUNA_COMPONENT(PlayerAvatarController);

void PlayerAvatarController::Start() {
  BaseAvatarController::Start();
  FollowPushes();
  FollowRecord();
  if (IsBaby() && !PlayerAvatar->parentID) {
    // The field is emptied before the answer goes out, so a callback that calls WhenCreated again
    // gets a fresh wait. The listeners are in place by now, so a parent that comes later still
    // reaches UpdateAvatarParent.
    if (waitToInstantiate) std::exchange(waitToInstantiate, nullptr).Resolve(nullptr);
  } else {
    CreateAvatar();
  }
}

void PlayerAvatarController::FollowRecord() {
  using Self = PlayerAvatarController;
  PlxPlayerAvatar& pet = *PlayerAvatar;
  pet.OnPlayerAvatarParentChanged.Add(this, &Self::UpdateAvatarParent);
  pet.OnPlayerAvatarDaycareTypeChanged.Add(this, &Self::OnPlayerAvatarDaycareTypeChanged);
  pet.OnAddClothing.Add(this, [this](Ref<PlxPlayerItem> item) { DressAvatarWithItem(item, false); });
  pet.OnTransferClothing.Add(this, &Self::UndressAvatarWithItem);
  pet.OnUpdateClothing.Add(this, &Self::CheckAvatarItemStatus);
  pet.OnPlayerAvatarGrowthPointsChanged.Add(this, &Self::OnPlayerAvatarGrowthPointsChanged);
  pet.OnPlayerAvatarBabyTasksChanged.Add(this, &Self::OnPlayerAvatarBabyTasksChanged);
  pet.OnPlayerAvatarChildTasksChanged.Add(this, &Self::OnPlayerAvatarChildTasksChanged);
}

void PlayerAvatarController::OnDestroy() {
  BaseAvatarController::OnDestroy();
  waitToInstantiate = nullptr;
  ListenToFood(false);

  // On a seat the model is no child of ours, and would stay behind.
  const Weak<SceneObject> body = BehaviourObject();
  if (!body || body->Parent() == Object()) return;
  LeaveSeatImmediately();
  controller->Clear();
  Destroy(body);
  // The behaviour's object may not be the model's, so the model needs its own removal.
  if (avatar) Destroy(avatar);
}

Weak<PlayerController> PlayerAvatarController::Owner() const { return ParentController().As<PlayerController>(); }

bool PlayerAvatarController::IsBaby() const { return PlayerAvatar->state == PlxAvatar::STATE_BABY; }

bool PlayerAvatarController::IsKid() const { return PlayerAvatar->state == PlxAvatar::STATE_KID; }

bool PlayerAvatarController::IsCurrentPet() const {
  const auto current = Owner() ? Owner()->GetPlayer()->GetCurrentPlayerAvatar() : nullptr;
  return current && current->oid == Id();
}

Weak<IPetBehaviour> PlayerAvatarController::OwnBehaviour() const {
  // Looks on the model itself, so the result differs from `controller` while a vehicle drives the
  // pet.
  return avatar ? avatar->GetComponent<IPetBehaviour>() : nullptr;
}

Weak<SceneObject> PlayerAvatarController::BehaviourObject() const {
  return controller ? controller.As<Component>()->Object() : nullptr;
}

Promise<Weak<PlayerAvatarController>> PlayerAvatarController::WhenCreated() {
  // Callers share one wait until it is answered. A call after a finished build waits for the next
  // one.
  if (!waitToInstantiate) waitToInstantiate = Deferred<Weak<PlayerAvatarController>>();
  return waitToInstantiate.GetPromise();
}

void PlayerAvatarController::CreateAvatar() {
  // If build 1 is still downloading when build 2 starts, it finds the count at 2 after its wait
  // and stops, and its Finally leaves the waiting callers to build 2.
  const int creation = ++creationCount;
  babyTaskCount.before = PlayerAvatar->babyTasks;
  kidTaskCount.before = PlayerAvatar->kidTasks;
  seatRoutine.Stop();
  LeaveVehicleForRebuild();
  BuildAvatar(creation).Finally(this, [this, creation] {
    // This also follows a failed download, so a receiver has to check that there is a model.
    if (creation == creationCount && waitToInstantiate) std::exchange(waitToInstantiate, nullptr).Resolve(this);
  });
}

Promise<> PlayerAvatarController::BuildAvatar(int creation) {
  // Asked again after each successful wait, during which the object may be destroyed, a newer
  // build may start or the behaviour may go.
  const auto isOver = [&] { return !Object() || creation != creationCount || !controller; };

  if (!co_await InstantiateAvatar(PlayerAvatar->state, true).Succeeds()) {
    Log::Error("Error instantiating avatar: {}", PlayerAvatar->avatar ? PlayerAvatar->avatar->name : String());
    co_return;
  }
  if (isOver()) co_return;
  if (!IsSyncPlayer) controller->SetSyncController(this);
  PlaceAtStart();
  IsInitialized = true;
  SayEarlyLines();
  FollowEarlyMoves();

  co_await DressAvatar();
  if (isOver()) co_return;
  co_await LoadAvatarOutfit();
  if (isOver()) co_return;
  if (!IsSyncPlayer) LoadEatingController();

  const Promise<bool> animations = LoadAvatarAnimations(IsBaby() ? "Baby" : "Ortho");
  if (!co_await animations.Succeeds()) {
    Log::Error("failed to load animations for avatar {}", Id());
    co_return;
  }
  if (isOver()) co_return;
  // Here the set loaded but was not applied. The pet is still finalized, but takes no seat and
  // replays no initial actions.
  if (!animations.Value()) co_return FinalizeAvatar();

  if (InitialTarget) {
    // Kept in a field so that the next CreateAvatar can stop it.
    seatRoutine = StartRoutine(WaitForTarget(InitialTarget));
  } else {
    FinalizeAvatar();
  }
  SetActiveAvatarTag();
  for (const auto& action : InitialStatus) ProcessPlayerActionNotify(action);
  controller->SetAvatarParams(PlayerAvatar->avatar ? PlayerAvatar->avatar->param : String());
}

void PlayerAvatarController::PlaceAtStart() {
  // Without a target the pet stands at the start and can navigate. With a target that cannot be
  // found it is moved there without switching navigation on, and with one that is found it is left
  // where it is.
  if (!InitialTarget) {
    StandAtStart();
  } else if (!MountPlayer::TargetByOID(InitialTarget->a, InitialTarget->b.value_or(0))) {
    controller->TeleportImmediately(InitialPosition, InitialRotation);
  }
}

void PlayerAvatarController::StandAtStart() {
  controller->TeleportImmediately(InitialPosition, InitialRotation);
  controller->EnableNavigation(true);
}

void PlayerAvatarController::FinalizeAvatar() {
  if (PlayerAvatar->InDaycare() && DisplayDaycareSign()) CreateAvatarSubstitute();
  if (!IsSyncPlayer && IsCurrentPet()) NotificationService<Weak<SceneObject>>::Notify("PlayerInstantiated", avatar);
}

void PlayerAvatarController::SetActiveAvatarTag() {
  if (!avatar || !controller) return;
  const bool isActivePet = !IsSyncPlayer && IsCurrentPet();
  // A vehicle wears its rider's tag.
  const Weak<SceneObject> tagged = controller.Is<MobileObject>() ? BehaviourObject() : avatar;
  tagged->SetTag(IsSyncPlayer ? "SyncedPlayer" : isActivePet ? "Player" : "InactivePlayer");
  avatar->SetLayerWithChildren(IsBaby() ? Layer::kBabies : Layer::kPets);
  controller->SetNavAgentObstacleAvoidance(AvoidanceQuality::None);
  ListenToFood(isActivePet);

  if (isActivePet) {
    avatar->GetOrAddComponent<AudioListener>();
    CheckBabyStatus();
    CheckChildStatus();
  } else if (const auto listener = avatar->GetComponent<AudioListener>()) {
    Destroy(listener);
  }
}

void PlayerAvatarController::ListenToFood(bool listen) {
  // Acts on a change of state alone, so SetActiveAvatarTag can run repeatedly without adding the
  // listener twice, and OnDestroy can call this for a pet that never listened.
  if (std::exchange(portraitConsumeFoodRegistered, listen) == listen) return;
  using Bus = NotificationService<Ref<PlxPlayerItem>>;
  const Bus::Listener listener(this, &PlayerAvatarController::ConsumeFood);
  listen ? Bus::AddListener(kFoodChannel, listener) : Bus::RemoveListener(kFoodChannel, listener);
}

void PlayerAvatarController::ConsumeFood(Ref<PlxPlayerItem> food) { controller->ConsumeFoodItem(food); }

void PlayerAvatarController::OnAvatarOutfitLoaded() {
  BaseAvatarController::OnAvatarOutfitLoaded();
  if (controller) controller->OnAvatarOutfitLoaded();
}

void PlayerAvatarController::OnOutfitChanged() {
  if (controller) controller->HideBottomOutfit(false, false);
}

Vector3 PlayerAvatarController::GetPosition(Vector3 offset) const {
  // The offset belongs to the second branch alone, since a model already stands where it should.
  // With an offset of (10, 0, 0) a record at x = 3 gives 13, while a model at x = 13 stays at 13.
  return controller ? BehaviourObject()->Position() : CorvantaConversion::ToVexoVector3(PlayerAvatar) + offset;
}

Quaternion PlayerAvatarController::GetRotation() const {
  return controller ? BehaviourObject()->Rotation() : InitialRotation;
}

void PlayerAvatarController::SetAvatarPostionRotation(Vector3 position, Quaternion rotation) {
  controller->TeleportImmediately(position, rotation);
}

bool PlayerAvatarController::HasClothingInSlot(int ordinal) const {
  // An outfit that is not loaded yet counts as an empty slot.
  const auto slot = outfitController ? outfitController->GetSlotByOrdinal(ordinal) : nullptr;
  return slot && slot->ActivePlayerItem;
}

bool PlayerAvatarController::Contains(Vector3 offset, Vector3 min, Vector3 max) const {
  return IsInside(GetPosition(offset), min, max);
}

bool PlayerAvatarController::Contains(const Ref<PlxPlayerAvatar>& pet, Vector3 offset, Vector3 min, Vector3 max) {
  return IsInside(CorvantaConversion::ToVexoVector3(pet) + offset, min, max);
}

void PlayerAvatarController::ActOnPetClicked(const Ref<PointerEvent>& event) {
  // Of a double click the first click acts, and a call without an event counts as a single click.
  if (!Owner() || (event && event->clickCount > 1)) return;

  // The order decides. A baby in a crib comes first, whoever owns it, and the crib takes the
  // click. Next are other players' pets, then the player's own that are not current, of which
  // babies are not switched to. For the current pet a click takes the vehicle off like a piece of
  // clothing; without a vehicle it waves, but only from idle, so no other animation is broken off.
  if (const auto crib = IsBaby() ? GetParentScript<CribActivityLoader>() : nullptr) {
    if (event) event->used = false;
    crib->OnPointerUp(event);
  } else if (IsSyncPlayer && Owner()->Id() != GetSession()->Player()->oid) {
    CreateOtherPlayerPanel();
  } else if (!IsCurrentPet()) {
    if (!IsBaby()) Owner()->SwitchActiveAvatar(PlayerAvatar);
  } else if (const auto vehicle = controller.As<MobileObject>()) {
    UndressAvatar(vehicle->PlayerItem());
  } else if (controller->CurrentAnimationState() == AnimationState::Idle) {
    controller->PlayAnimationAccent(AnimationAccent::Wave);
  }
}

void PlayerAvatarController::CreateOtherPlayerPanel() {
  if (!GetSessionContext()->otherPeopleDisplayOn) return;
  if (IsBaby()) {
    OtherPlayerDetailsPanel::OpenBabyPreview(this);
    GetSession()->Player()->SendEvent("Do.BabyDetail", {});
  } else {
    OtherPlayerDetailsPanel::Open(this);
  }
}

}  // namespace pelluna
