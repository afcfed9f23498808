/*
 * Moves a ridden vehicle and shows its drive. `SetRedirect` binds the rider and makes the state
 * `Idle`; `Move` then sends the agent off and starts a routine that reads the agent's speed frame
 * by frame and feeds the state handler, the wheels and the animators. `Unmount` ends the ride: the
 * vehicle parks as an item in the home of the rider's owner, and is destroyed elsewhere. Getting
 * out waits on other work that the vehicle may not outlive, so `Object()` is looked at again after
 * such waits.
 */
#include "world/characters/vehicles/MobileObject.h"

#include <algorithm>
#include <cmath>

#include "client/session/SessionManager.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/places/SceneController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/vehicles/MountOnMobileObject.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/characters/vehicles/UsingVehicle.h"
#include "world/characters/vehicles/VehicleWheelRotator.h"
#include "world/homes/cameras/RetargetCamera.h"
#include "world/homes/placement/FloorController.h"

namespace pelluna {
namespace {

constexpr int kPutAway = 1;
// Compared with a squared speed, so no root is needed: it stands for a speed of about 0.03.
constexpr float kStandingSpeedSquared = 0.001f;
constexpr float kVanishingSeconds = 0.5f;

// None when the scene has no controller; the callers then leave the base offset alone and allow
// the vehicle.
Ref<SceneSettings> CurrentSceneSettings() {
  const auto scene = FindInScene<SceneController>();
  return scene ? scene->Settings() : nullptr;
}

// In degrees about the vertical axis: a forward of (0, 0, 1) gives 0 and one of (1, 0, 0) gives
// 90.
float HeadingOf(const SceneObject& object) {
  const Vector3 forward = object.Rotation() * Vector3::Forward();
  return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
}

}  // namespace

PELLUNA_COMPONENT(MobileObject);

void MobileObject::Describe(Type<MobileObject>& type) {
  using Self = MobileObject;
  type.Field("slowSpeed", &Self::slowSpeed).Field("fastSpeed", &Self::fastSpeed).Field("agent", &Self::agent);
  type.Field("animation", &Self::animation)
      .Field("ObjectAnimator", &Self::ObjectAnimator)
      .Field("wheels", &Self::wheels);
}

void MobileObject::OnCreate() {
  handler = GetComponent<IVehicleStateHandler>();
  // An agent set through the described field wins over the one on this object.
  if (!agent) agent = GetComponent<NavAgent>();
  // Moves the handler out of `NotInitialized`, so the parts for standing are shown before anyone
  // gets in.
  SetObjectState(MobileObjectState::Stopped);
}

void MobileObject::SetObjectState(MobileObjectState newState) {
  // A repeated state goes no further, so the drive routine can call this in every frame without
  // restarting sounds or switching parts again.
  if (!handler || newState == state) return;
  handler->OnStateChange(newState);
  state = newState;
}

void MobileObject::SetRedirect(const Weak<IPetBehaviour>& rider, const Ref<PlxPlayerItem>& item,
                               const Weak<PlayerAvatarController>& avatar) {
  playerItem = item;
  parent = avatar;
  redirect = rider;
  // Comes from `Stopped`, which a car's handler takes as the moment to start the engine.
  SetObjectState(MobileObjectState::Idle);
  Object()->SetLayerWithChildren(Layer::kPets);
  if (const auto settings = CurrentSceneSettings()) SetBaseOffset(settings->CharacterBaseOffset);
  // The button and the switching of pets concern the signed-in player alone, so a vehicle under a
  // sync player is done here.
  if (avatar->IsSyncPlayer) return;

  const auto player = GetSession()->Player();
  if (player->activePlayerAvatar && player->activePlayerAvatar->oid == avatar->Id()) DisplayVehicleIcon(item, avatar);
  player->OnCurrentAvatarChanged.Add(this, &MobileObject::OnCurrentAvatarChanged);
}

// The button and the "Player" tag go with the active pet: they come when the rider becomes it and
// go when another pet does, though the vehicle stays bound to its rider.
void MobileObject::OnCurrentAvatarChanged(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  const bool isRider = parent && newPet && newPet->oid == parent->Id();
  isRider ? DisplayVehicleIcon(playerItem, parent) : RemoveVehicleIcon();
  Object()->SetTag(isRider ? "Player" : "Untagged");
}

void MobileObject::OnMounted() {
  if (ObjectAnimator) ObjectAnimator->SetTrigger("Start");
}

void MobileObject::DisplayVehicleIcon(const Ref<PlxPlayerItem>& item, const Weak<PlayerAvatarController>& avatar) {
  const auto settings = CurrentSceneSettings();
  // A scene without settings allows every vehicle, and a stroller is allowed even where cars are
  // not.
  const bool allowed = !settings || settings->allowCars || GetComponent<Stroller>();
  vehicleControl = FindInScene<UsingVehicle>();
  // A button that already stands for this item is used again; one for another item gives way to a
  // new button.
  if (!vehicleControl || vehicleControl->GetPlayerItem()->oid != item->oid) {
    const Weak<SceneObject> button = LoadControl::Instantiate("UI/Controls/UsingVehicle", false);
    // The HUD keeps it a place in the row beside the challenges, which moves the blitz tiles along to make room.
    if (const auto slot = SceneObject::FindWithTag("VehicleButtonSlot")) button->SetParent(slot, Keep::Local);
    vehicleControl = button->GetComponent<UsingVehicle>();
    vehicleControl->SetController(avatar, item, allowed);
  }
  // Offers the vehicle for getting in: it must be allowed here, put away, and the player away from
  // home.
  vehicleControl->SetUnmountedState(allowed && item->itemState == kPutAway && !GetSession()->IAmHome());
}

void MobileObject::RemoveVehicleIcon() {
  // The field is emptied as the button goes, so a second call does nothing.
  if (vehicleControl) Destroy(std::exchange(vehicleControl, nullptr)->Object());
}

void MobileObject::SetVisible(bool visible) {
  for (const auto& renderer : FindAllInChildren<Renderer>()) renderer->SetEnabled(visible);
  redirect->SetVisible(visible);
}

void MobileObject::OnPointerClick(const Ref<PointerEvent>& event) {
  if (!redirect || !parent) return;
  // A pet that is not adult does not react to clicks while it is in daycare.
  if (parent->PlayerAvatar->state == PlxAvatar::STATE_ADULT || !parent->PlayerAvatar->InDaycare())
    redirect->OnPointerClick(event);
}

// Drops

std::vector<Weak<DropTarget>> MobileObject::RidersDropTargets() const {
  if (!redirect) return {};
  // The targets are looked for on the rider's own object, so what is dropped on the vehicle can
  // reach the pet that sits in it.
  return redirect.As<Component>()->GetComponents<DropTarget>();
}

List<String> MobileObject::RequiredItemCategories() {
  auto categories = List<String>::Create();
  for (const auto& target : RidersDropTargets()) {
    for (const String& category : target->RequiredItemCategories()) {
      // A category that several targets ask for is listed once, in the order first met.
      if (!categories.Contains(category)) categories.Add(category);
    }
  }
  return categories;
}

Promise<bool> MobileObject::OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) {
  for (const auto& target : RidersDropTargets()) {
    // The first item speaks for the whole list, which must not be empty, and the first target that
    // takes it gets the drop. With no such target, or no rider, the vehicle's own base class
    // handles it.
    if (target->ContainerValidItem(playerItems[0])) return target->OnDrop(playerItems, index, point, rotation);
  }
  return DropTarget::OnDrop(playerItems, index, point, rotation);
}

// Driving

Promise<> MobileObject::Move(Vector3 position) {
  // Passes the goal on to the sync controller, if one is set, before the vehicle itself sets off.
  if (syncController) syncController->SyncMove(position);
  agent->speed = slowSpeed;
  agent->SetDestination(position);
  // A new goal during a drive just redirects the agent. A second routine would drive the wheels
  // twice and raise `walkEnded` twice.
  if (!monitoring.IsRunning()) monitoring = StartRoutine(MonitorMovement());
  return Promise<>::Resolved();
}

Promise<> MobileObject::Teleport(Vector3 position, Quaternion rotation) {
  TeleportImmediately(position, rotation);
  return Promise<>::Resolved();
}

void MobileObject::TeleportImmediately(Vector3 position, Quaternion rotation) {
  // Navigation is off while the object is placed, so that the agent does not work against the
  // jump. The new spot then becomes its destination, so an earlier goal does not draw it away.
  EnableNavigation(false);
  Object()->SetPositionAndRotation(position, rotation);
  EnableNavigation(true);
  agent->SetDestination(position);
}

// On a link the agent's set speed stands in for its velocity.
float MobileObject::CurrentSpeed() const { return agent->IsOnLink() ? agent->speed : agent->Velocity().Magnitude(); }

Routine MobileObject::MonitorMovement() {
  // Gives the agent time to find its path. Looked at straight away, it could have neither speed
  // nor path, and the loop would end before the drive began.
  for (int i = 0; i < 3; ++i) co_await FrameEnd();
  float heading = HeadingOf(*Object());
  while (true) {
    const float squaredSpeed = agent->Velocity().SqrMagnitude();
    // Both must hold: a vehicle that is held up for a moment still has its path and goes on being
    // watched.
    if (squaredSpeed <= kStandingSpeedSquared && !agent->HasPath()) break;
    const bool isFast = squaredSpeed > slowSpeed;
    // With an agent speed of 4, a velocity of 1 gives 0.25, and one of 2 or more gives 1.
    if (handler && agent->speed > 0) handler->OnMoving(std::min(squaredSpeed / agent->speed, 1.0f));
    SetObjectState(isFast ? MobileObjectState::MovingFast : MobileObjectState::MovingSlow);
    ShowMovement(CurrentSpeed(), isFast ? AnimationState::Run : AnimationState::Walk);

    const float before = std::exchange(heading, HeadingOf(*Object()));
    // The heading jumps between 180 and -180, so plain subtraction would show a near full turn
    // there. A frame of no length counts as no turn.
    const float turnRate = Time::Delta() > 0 ? Math::DeltaAngle(before, heading) / Time::Delta() : 0;
    // As a share of the fastest turn: 60 degrees a second with an angular speed of 120 gives 0.5.
    for (const auto& wheel : wheels) wheel->SetRotation(turnRate / agent->angularSpeed);
    co_await FrameEnd();
  }
  ShowMovement(0, AnimationState::Idle);
  // If the rider got out meanwhile, the state is `Stopped` and must stay so; `Idle` would start
  // the engine of an empty car.
  if (state != MobileObjectState::Stopped) SetObjectState(MobileObjectState::Idle);
  walkEnded.Raise();
}

void MobileObject::ShowMovement(float speed, AnimationState gait) {
  if (ObjectAnimator) ObjectAnimator->SetFloat("SpeedMultiplier", speed);
  for (const auto& wheel : wheels) wheel->SetSpeed(speed);
  // A rider in any other pose, such as sitting, keeps it while the vehicle moves.
  if (animation != AnimationState::Run || !redirect) return;
  if (redirect->CurrentAnimationState() != gait) redirect->SetAnimationState(gait);
  ShowRiderSpeed(speed);
}

void MobileObject::ShowRiderSpeed(float speed) const {
  if (const auto animator = redirect ? redirect->GetAnimator() : nullptr) animator->SetFloat("SpeedMultiplier", speed);
}

// Getting out

bool MobileObject::CanPlaceInCurrentHome(bool) const {
  return parent && parent->PlayerAvatar->playerID == GetSession()->CurrentZoneInstanceId();
}

Promise<bool> MobileObject::Unmount(std::optional<Vector3> endPosition, Quaternion endRotation,
                                    AnimationAccent transitionAnimation, float speedDemultiplier) {
  // From here on a switch of pets must not bring the button or the tag back.
  GetSession()->Player()->OnCurrentAvatarChanged.RemoveAll(this);
  // It must not roll on without its rider.
  agent->ResetPath();
  if (!co_await redirect->Unmount(endPosition, endRotation, transitionAnimation, speedDemultiplier)) co_return false;
  // The vehicle may have gone during the wait; the rider is out all the same.
  if (!Object()) co_return true;

  EnableNavigation(false);
  SetObjectState(MobileObjectState::Stopped);
  if (ObjectAnimator) ObjectAnimator->SetTrigger("End");
  if (CanPlaceInCurrentHome(true)) {
    // Not waited for: the caller learns that the rider is out before the item has its place.
    Park();
  } else {
    if (vehicleControl) vehicleControl->SetUnmountedState(true);
    Destroy(Object(), kVanishingSeconds);
  }
  co_return true;
}

Promise<> MobileObject::Park() {
  Object()->SetTag("Untagged");
  Destroy(GetComponent<CapsuleCollider>());
  Destroy(GetComponent<RigidBody>());
  // For a sync player nothing is placed from here; the vehicle is just let go of below.
  if (!parent->IsSyncPlayer) {
    const bool isPlaced = co_await PlaceObjectInHome().Succeeds();
    if (!Object()) co_return;
    if (!isPlaced) {
      // The pet still has the item, so it gets back in.
      Destroy(Object());
      if (parent) parent->DressAvatarWithItem(playerItem, true);
      co_return;
    }
    RemoveVehicleIcon();
    RetargetCamera::ResetTarget();
  }
  // Ends the binding, so clicks and drops no longer reach the former rider.
  redirect = nullptr;
  GetComponent<MountOnMobileObject>()->RestoreSubscription();
}

Promise<> MobileObject::PlaceObjectInHome() {
  const auto floor = FindClosestFloor(Object()->Position());
  if (!floor) throw Rejected("No floor takes the vehicle");
  const auto position = CorvantaConversion::ToCorvantaInventoryPosition(Object()->Position(), Object()->Rotation());
  // Moves the item from the pet's clothes to the floor, and hands over this object to go with it.
  const auto placed = co_await floor->ContainerChangeParent(playerItem, position,
                                                            parent->PlayerAvatar->GetClothesContainer(), Object());
  if (!placed) throw Rejected("The vehicle was not placed");
  // From now on the vehicle stands for the item that the floor gave back.
  playerItem = placed;
  if (Object()) Object()->SetLayer(Layer::kDefault);
}

Weak<FloorController> MobileObject::FindClosestFloor(Vector3 position) const {
  Weak<FloorController> closest;
  const auto distanceTo = [&](const auto& floor) { return Vector3::Distance(position, floor->Object()->Position()); };
  for (const auto& floor : FindAllInScene<FloorController>()) {
    // Of floors at distances 1, 3 and 5 where the nearest does not take the item, the one at 3 is
    // chosen. On a tie the first found stays.
    if (floor->ContainerValidItem(playerItem) && (!closest || distanceTo(floor) < distanceTo(closest))) closest = floor;
  }
  return closest;
}

}  // namespace pelluna
