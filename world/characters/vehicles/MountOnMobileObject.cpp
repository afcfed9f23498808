/*
 * Turns a vehicle standing in a home into one that a pet rides. A pet entering the trigger leads
 * to Mount, which claims the seat and asks for the item to be transferred to the pet. The item's
 * removal from the home's collection comes back through OnChangeObjectParent, and TakeRider then
 * seats the pet and attaches the vehicle to its avatar. MountImmediately seats a pet directly,
 * with no transfer. The item's oid doubles as the component's id, so Init must run before
 * transfers can be matched.
 */
#include "world/characters/vehicles/MountOnMobileObject.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/characters/vehicles/UsingVehicle.h"
#include "world/homes/cameras/RetargetCamera.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/PlacedItemController.h"

namespace pelluna {
namespace {

bool IsBaby(const PlayerAvatarController& avatar) { return avatar.PlayerAvatar->state == PlxAvatar::STATE_BABY; }

}  // namespace

PELLUNA_COMPONENT(MountOnMobileObject);

void MountOnMobileObject::Describe(Type<MountOnMobileObject>& type) {
  type.Field("animation", &MountOnMobileObject::animation).Operation("OnUnMounted", &MountOnMobileObject::OnUnMounted);
}

// Without a PlacedItemController there is no home to follow yet; the item then comes later, from
// MountImmediately or another call to Init.
void MountOnMobileObject::Start() {
  if (GetComponent<PlacedItemController>()) FollowHome();
  IMountPlayer::Start();
}

void MountOnMobileObject::OnDestroy() { LeaveHome(); }

void MountOnMobileObject::Init(const Ref<PlxPlayerItem>& playerItem) {
  parentItem = playerItem;
  SetId(playerItem->oid);
}

void MountOnMobileObject::FollowHome() {
  const auto placed = GetComponent<PlacedItemController>();
  Init(placed->GetPlayerItem());
  if (const auto obstacle = GetComponent<NavObstacle>()) obstacle->SetEnabled(true);
  parentCollection = placed->GetParentCollection();
  parentCollection->SubscribeToTransfers({this, &MountOnMobileObject::OnChangeObjectParent});
}

// Clearing the collection makes a second call do nothing, as when TakeRider has already left the
// home and OnDestroy follows.
void MountOnMobileObject::LeaveHome() {
  if (parentCollection) parentCollection->UnSubscribeToTransfers({this, &MountOnMobileObject::OnChangeObjectParent});
  parentCollection = nullptr;
}

Routine MountOnMobileObject::WaitUntilPlaced() {
  co_await Until([this] { return static_cast<bool>(GetComponent<PlacedItemController>()); });
  FollowHome();
}

// Babies are turned away here, so a baby can reach Mount only through another caller, where the
// crib rule decides.
void MountOnMobileObject::OnTriggerEnter(const Weak<Collider>& other) {
  const auto pet = other->GetComponent<PetController>();
  const auto avatar = pet ? pet->ParentController().As<PlayerAvatarController>() : nullptr;
  if (avatar && !IsBaby(*avatar) && GetSession()->IAmHome() && !EditModeControl::EditMode()) Mount(pet, avatar);
}

Promise<> MountOnMobileObject::Mount(Weak<PetController> controller, Weak<PlayerAvatarController> playerAvatar) {
  const Weak<MountingPoint> seat = TargetSeatOf(*controller);
  const auto placed = GetComponent<PlacedItemController>();
  if (!seat || seat->IsOccupied() || !placed || playerAvatar->IsSyncPlayer) co_return;
  // The HUD control may belong to this very vehicle, which is allowed; a different oid means a
  // second vehicle, which is refused.
  if (const auto icon = FindInScene<UsingVehicle>(); icon && icon->GetPlayerItem()->oid != Id()) {
    SystemMessageManager::Tell(
        "Not allowed", "You have a vehicle put away. Please remove that vehicle before entering another vehicle.");
    co_return;
  }
  if (IsBaby(*playerAvatar) && !parentItem->item->IsACrib()) co_return;

  // Claimed before the transfer is awaited, so that a second pet arriving meanwhile finds the seat
  // taken. A failed transfer gives it back below.
  seat->occupant = playerAvatar;
  const auto pet = GetSession()->Player()->GetAvatar(playerAvatar->Id());
  const bool isWorn =
      co_await pet->TransferAvatarClothing(parentCollection, placed->GetPlayerItem(), Object()).Succeeds();
  // The vehicle can be destroyed while the transfer is pending; the weak seat then reads as null.
  if (!seat) co_return;
  if (isWorn) {
    GetComponent<MobileObject>()->OnMounted();
  } else {
    seat->occupant = nullptr;
  }
}

// Reacts to this vehicle's own item leaving the home. The moved item already names its new player
// and avatar, which is how the rider is found; if that leads to no pet, nothing changes.
void MountOnMobileObject::OnChangeObjectParent(Ref<PlxPlayerItem> item, bool toDestination) {
  if (toDestination || item->oid != Id()) return;
  const auto owner = PlayerInstancesController::GetPlayerController(item->playerId);
  const auto avatar = owner ? owner->GetPlayerAvatar(item->playerAvatarId) : nullptr;
  const auto pet = avatar ? avatar->controller.As<PetController>() : nullptr;
  if (!pet) return;
  Init(item);
  StartRoutine(TakeRider(pet, avatar));
}

// Until the pet has mounted successfully, the vehicle stays a placed item with its subscription.
// Only then are the home's references dropped and the placement component destroyed.
Routine MountOnMobileObject::TakeRider(Weak<PetController> pet, Weak<PlayerAvatarController> avatar) {
  const Weak<SceneObject> seat = SeatAt(0)->Object();
  if (!co_await pet->Mount(pet->Object()->Position(), seat, true, seat, animation)) co_return;
  SeatAt(0)->occupant = avatar;
  if (const auto placed = GetComponent<PlacedItemController>()) {
    placed->RemoveReferences();
    LeaveHome();
    Destroy(placed);
  }
  // An enabled obstacle would get in the way of the vehicle's own navigation, switched on below.
  // FollowHome enables it again.
  if (const auto obstacle = GetComponent<NavObstacle>()) obstacle->SetEnabled(false);
  co_await NextFrame();
  // The rider may vanish during the wait; a vehicle with nobody to belong to removes itself.
  if (!avatar || !pet) co_return Destroy(Object());

  const auto vehicle = GetComponent<MobileObject>();
  Object()->SetParent(avatar->Object());
  avatar->DressAvatarWithItem(vehicle, parentItem);
  vehicle->EnableNavigation(true);
  ResetPlayerProperties(*pet);
}

void MountOnMobileObject::MountImmediately(const Weak<PetController>& controller, Vector3 initialPosition, int ordinal,
                                           const Ref<PlxPlayerItem>& playerItem) {
  UpdateMountingPoints();
  const Weak<MountingPoint> seat = SeatAt(ordinal);
  seat->occupant = controller->ParentController().As<PlayerAvatarController>();
  controller->MountImmediately(seat->Object(), initialPosition, true, animation);
  Init(playerItem);
  ResetPlayerProperties(*controller);
  GetComponent<MobileObject>()->OnMounted();
}

// The vehicle must take the pet's tag before the pet becomes "Untagged", so the first two lines
// cannot be swapped.
void MountOnMobileObject::ResetPlayerProperties(const PetController& pet) {
  Object()->SetTag(pet.Object()->Tag());
  pet.Object()->SetTag("Untagged");
  Destroy(pet.GetComponent<RigidBody>());
  pet.GetComponent<CapsuleCollider>()->SetEnabled(false);

  const auto body = Object()->GetOrAddComponent<RigidBody>();
  // Kinematic and without gravity, the body is moved by code and not by forces.
  body->SetUseGravity(false);
  body->SetKinematic(true);
  RetargetCamera::ResetTarget();
  const auto capsule = Object()->GetOrAddComponent<CapsuleCollider>();
  capsule->SetTrigger(true);
  // The capsule replaces the box: a box 2 high gives a capsule 2 high with the same centre.
  if (const auto box = GetComponent<BoxCollider>()) {
    box->SetEnabled(false);
    capsule->SetHeight(box->Size().y);
    capsule->SetCenter(box->Center());
  }
}

void MountOnMobileObject::OnUnMounted(const Weak<SceneObject>& mountPoint) {
  // A stroller also hears of its baby.
  if (const auto seat = SeatAt(0); seat && seat->Object() == mountPoint) seat->occupant = nullptr;
}

}  // namespace pelluna
