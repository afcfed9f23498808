// How a pet in the world gets into and out of the vehicles and strollers that its record counts as clothing.

#include "client/session/SessionManager.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/places/SceneController.h"
#include "core/diagnostics/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountBaby.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/vehicles/MountOnMobileObject.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/homes/cameras/FollowObject.h"

namespace pelluna {
namespace {

// The states of a vehicle's item.
constexpr int kRidden = 0;
constexpr int kPutAway = 1;

constexpr float kCameraSwitchSeconds = 0.2f;
constexpr float kGettingOffSlowness = 2;

// A scene without a SceneController, or whose controller has no settings yet, counts as allowing
// cars.
bool SceneAllowsCars() {
  const auto scene = FindInScene<SceneController>();
  return !scene || !scene->Settings() || scene->Settings()->allowCars;
}

// Leaves the camera alone in a zone whose instance id is a player's, the kind of id that
// DressAvatarWithItem compares with the pet's owner to recognise a home.
void PointCameraAt(const Weak<SceneObject>& target) {
  if (BaseController::GetSession()->CurrentZoneInstanceId().ObjectType() == PlxZqObjectTypes::PLAYER) return;
  if (const auto follow = FindInScene<FollowObject>()) follow->SetTarget(target, true, kCameraSwitchSeconds);
}

// Sets the state on a new item made from the given one and passes that to the pet's record, so the
// object the caller holds keeps its old state.
void StoreItemState(PlxPlayerAvatar& pet, const Ref<PlxPlayerItem>& playerItem, int state) {
  const auto changed = New<PlxPlayerItem>(playerItem);
  changed->itemState = state;
  pet.UpdateAvatarItem(changed);
}

void EnableColliders(const SceneObject& object) {
  for (const auto& collider : object.GetComponents<Collider>()) collider->SetEnabled(true);
}

}  // namespace

// Decides between seating the pet in the vehicle, showing only the vehicle's icon, and doing
// nothing. The template has to be loaded first, because only its components tell a vehicle from
// ordinary clothing. The updated flag is passed on to ShouldDisplay; CheckAvatarItemStatus sets it
// to true.
Promise<> PlayerAvatarController::DressAvatarWithItem(Ref<PlxPlayerItem> playerItem, bool updated) {
  // An item that was taken off stays in the record's list for a while, with its new place.
  if (playerItem->playerAvatarId && playerItem->playerAvatarId != Id()) co_return;
  const Ref<PlxItem> item = playerItem->item;
  const auto asset = item ? item->assetMap.Get(AssetKinds::kTemplate).FirstOrDefault() : nullptr;
  if (!asset) {
    Log::Error("Item Missing Assets -- {}", item ? item->name : String(playerItem->itemID.ToString()));
    co_return;
  }
  const Ref<Template> model = co_await DownloadManager::LoadAsset<Template>(asset);
  // The model may have gone while the template was loading, and GetIntoVehicle reads its position
  // without a test of its own.
  if (!Hold(*asset) || !avatar) co_return;
  const auto vehicle = model->GetComponent<MobileObject>();
  // Clothing that is not a MobileObject ends here.
  if (!vehicle) co_return;

  const bool inOwnersHome = PlayerAvatar->playerID == GetSession()->CurrentZoneInstanceId();
  const bool isPutAway = playerItem->itemState == kPutAway;
  // Strollers are let in even where the scene bars cars.
  const bool isAllowed = SceneAllowsCars() || vehicle.Is<Stroller>();
  // In the owner's home an allowed vehicle is considered whatever its state, so one that is put
  // away can still be displayed or get its icon. Elsewhere it has to be in the ridden state.
  if (isAllowed && (playerItem->itemState == kRidden || inOwnersHome)) {
    if (vehicle->ShouldDisplay(updated, PlayerAvatar->playerID, playerItem)) {
      co_await GetIntoVehicle(model, playerItem);
    } else if (isPutAway) {
      ShowVehicleIcon(model, playerItem);
    }
  } else if (!IsSyncPlayer && !(isPutAway ? inOwnersHome : isAllowed)) {
    // Two cases get here: an item put away, outside the owner's home, and an item not put away
    // that the scene bars. A car with state 0 where allowCars is false gives isPutAway false and
    // isAllowed false, so its icon shows. The same car with state 1 in its owner's home shows
    // nothing.
    ShowVehicleIcon(model, playerItem);
  }
}

// Builds the vehicle where the pet stands, seats the pet, and hands control to the vehicle. Tag,
// avoidance and camera follow, and last comes any pet that rides along.
Promise<> PlayerAvatarController::GetIntoVehicle(Ref<Template> model, Ref<PlxPlayerItem> playerItem) {
  const Weak<SceneObject> object = Instantiate(model, Object());
  const auto vehicle = object->GetComponent<IPetBehaviour>();
  // The vehicle goes to the pet's place before the mounting, so that the pet does not jump to
  // wherever the template was instantiated.
  vehicle->TeleportImmediately(avatar->Position(), avatar->Rotation());
  object->FindInChildren<MountOnMobileObject>()->MountImmediately(avatar->GetComponent<PetController>(),
                                                                  avatar->Position(), 0, playerItem);
  DressAvatarWithItem(vehicle, playerItem);

  const bool isActivePet = !IsSyncPlayer && IsCurrentPet();
  object->SetTag(IsSyncPlayer ? "SyncedPlayer" : isActivePet ? "Player" : "InactivePlayer");
  // Only the owner's other pets steer around obstacles; synced pets and the active one do not.
  vehicle->SetNavAgentObstacleAvoidance(IsSyncPlayer || isActivePet ? AvoidanceQuality::None
                                                                    : AvoidanceQuality::Medium);
  if (!IsSyncPlayer) PointCameraAt(object);

  // A passenger is a pet whose record names this vehicle's item as its parent. It is looked up
  // after the wait, and Owner() is tested again because the player may have left by then.
  const auto pets = co_await Owner()->GetPlayer()->GetPlayerAvatars();
  const auto passenger = pets.Find([&](const auto& pet) { return pet->parentID == playerItem->oid; });
  if (passenger && Owner()) Owner()->InstantiateInactivePlayerAvatars({passenger}, Id(), Vector3::Zero());
}

// From here on controller is the vehicle and no longer the pet's own behaviour. GetOutOfVehicle,
// LeaveVehicleForRebuild and UnMountBaby rely on this to find what the pet rides in.
void PlayerAvatarController::DressAvatarWithItem(const Weak<IPetBehaviour>& vehicle,
                                                 const Ref<PlxPlayerItem>& playerItem) {
  controller = vehicle;
  vehicle.As<MobileObject>()->SetRedirect(OwnBehaviour(), playerItem, this);
  if (!IsSyncPlayer) vehicle->SetSyncController(this);
}

// The vehicle is instantiated just to call DisplayVehicleIcon on its component, and is destroyed
// straight after.
void PlayerAvatarController::ShowVehicleIcon(const Ref<Template>& model, const Ref<PlxPlayerItem>& playerItem) {
  const Weak<SceneObject> object = Instantiate(model, Object());
  object->GetComponent<MobileObject>()->DisplayVehicleIcon(playerItem, this);
  Destroy(object);
}

// Only state 1 takes the pet out; any other value goes through the full decision in
// DressAvatarWithItem. Neither path is waited for.
void PlayerAvatarController::CheckAvatarItemStatus(Ref<PlxPlayerItem> playerItem) {
  if (playerItem->itemState == kPutAway) {
    UndressAvatarWithItem(playerItem, false);
  } else {
    DressAvatarWithItem(playerItem, true);
  }
}

void PlayerAvatarController::UndressAvatarWithItem(Ref<PlxPlayerItem>, bool toDestination) {
  if (!toDestination && controller && avatar) GetOutOfVehicle();
}

Promise<> PlayerAvatarController::GetOutOfVehicle() {
  // Unmount has to be called while controller is still the vehicle. The field goes back to the
  // pet's own behaviour before the wait, so calls made during the jump reach the pet. The landing
  // point lies one unit along the world's forward axis, whichever way the pet faces.
  const auto landing = controller->Unmount(avatar->Position() + Vector3::Forward(), avatar->Rotation(),
                                           AnimationAccent::Jump, kGettingOffSlowness);
  controller = OwnBehaviour();
  co_await landing;
  if (!avatar) co_return;

  // On foot the pet is moved by code, so its body is kinematic and without gravity, while its
  // colliders are switched on again.
  const auto body = avatar->GetOrAddComponent<RigidBody>();
  body->SetUseGravity(false);
  body->SetKinematic(true);
  EnableColliders(*avatar);
  avatar->SetTag(IsSyncPlayer ? "SyncedPlayer" : "Player");
  if (!IsSyncPlayer) PointCameraAt(avatar);
}

// Takes the pet out at once, with no jump and nothing to wait for. Does nothing when the pet is
// not in a vehicle.
void PlayerAvatarController::LeaveVehicleForRebuild() {
  const auto vehicle = controller.As<MobileObject>();
  if (!vehicle) return;
  // The old model hangs from the vehicle's seat, and the new one would be built there.
  if (avatar) avatar->SetParent(Object());
  // Clear has to reach the vehicle, so controller is replaced only after this call and the
  // destruction.
  controller->Clear();
  Destroy(vehicle->Object());
  controller = OwnBehaviour();
}

void PlayerAvatarController::RestoreAvatarItem(const Ref<PlxPlayerItem>& playerItem) {
  StoreItemState(*PlayerAvatar, playerItem, kRidden);
}

// The baby leaves first, and controller is read only after that wait. If the vehicle can be placed
// in this home, the pet gets out; otherwise the item is just stored as put away.
Promise<> PlayerAvatarController::UndressAvatar(Ref<PlxPlayerItem> playerItem) {
  co_await UnMountBaby(playerItem);
  const auto vehicle = controller.As<MobileObject>();
  if (!vehicle) co_return;
  if (vehicle->CanPlaceInCurrentHome(false)) {
    UndressAvatarWithItem(playerItem, false);
  } else {
    StoreItemState(*PlayerAvatar, playerItem, kPutAway);
  }
}

// Without a stroller it gives a promise already resolved, so a caller can wait for it either way.
Promise<> PlayerAvatarController::UnMountBaby() {
  const auto stroller = controller.As<Stroller>();
  return stroller ? UnMountBaby(stroller->PlayerItem()) : Promise<>::Resolved();
}

// Moves the baby in this stroller over to the MountPlayer beneath this pet's behaviour object. It
// does nothing if no baby has the stroller as its parent, or if that baby is not in the world on a
// MountBaby seat.
Promise<> PlayerAvatarController::UnMountBaby(Ref<PlxPlayerItem> stroller) {
  const auto pets = co_await Owner()->GetPlayer()->GetPlayerAvatars();
  const auto pet = pets.Find(
      [&](const auto& each) { return each->state == PlxAvatar::STATE_BABY && each->parentID == stroller->oid; });
  const auto baby = pet && Owner() ? Owner()->GetPlayerAvatar(pet->oid) : nullptr;
  const auto seat = baby ? baby->GetParentScript<MountBaby>() : nullptr;
  if (!seat) co_return;
  // A seat that does not wait at its start releases the baby in its own time, and the steps below
  // are skipped.
  if (!seat->WaitAtStart()) co_return co_await seat->WaitToRelease();

  // Read before the wait, since the baby need not hang here after it.
  const Weak<SceneObject> mountPoint = baby->BehaviourObject()->Parent();
  co_await seat->OnUnMounted(mountPoint);
  if (!baby || !controller) co_return;
  // Climbs from the mount point to the topmost object, because the ride's animation may sit on any
  // ancestor. The components are found by name, so renaming either type would silently end these
  // calls.
  for (Weak<SceneObject> above = mountPoint; above; above = above->Parent()) {
    for (const char* animation : {"MountedAnimation", "RotationAnimation"}) {
      if (const auto ride = above->FindComponent(animation)) {
        ride->CallOperation("OnUnMounted", std::array<Argument, 1>{mountPoint});
      }
    }
  }
  BehaviourObject()->FindInChildren<MountPlayer>()->MountImmediately(baby, baby->controller, Vector3::Zero(), 0);
}

}  // namespace pelluna
