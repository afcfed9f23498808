/*
 * Declares a vehicle that other code can use through `IPetBehaviour` as if it were the pet. It
 * first stands without a rider; `SetRedirect` sets `redirect` and `parent`, and the ride lasts
 * until `Unmount`. Movement, navigation and the end of a walk are answered by the vehicle's own
 * agent, while pose, mood, outfit and speech go to `redirect`. Those calls use it without a check,
 * so they belong to the time before the vehicle is parked, when it is emptied.
 */
#pragma once

#include <vector>

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/pets/PetMood.h"
#include "world/characters/pets/ISyncController.h"
#include "world/characters/vehicles/IVehicleStateHandler.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

class FloorController;
class PlayerAvatarController;
class PlxPlayerAvatar;
class PlxPlayerItem;
class UsingVehicle;
class VehicleWheelRotator;

/// A ride-on item, which stands in for the behaviour of the pet that it carries: it moves by itself, and hands all
/// else on to the rider. See docs/mounts.md.
class MobileObject : public DropTarget, public PointerClickHandler, public IPetBehaviour {
 public:
  static void Describe(Type<MobileObject>& type);
  void OnCreate() override;

  const Ref<PlxPlayerItem>& PlayerItem() const { return playerItem; }
  /// The rider's pose. With `Run` it walks along.
  AnimationState Animation() const { return animation; }
  MobileObjectState State() const { return state; }
  /// Without a state handler the state is not kept.
  virtual void SetObjectState(MobileObjectState newState);

  /// Binds the vehicle to the pet whose own behaviour is `rider`.
  virtual void SetRedirect(const Weak<IPetBehaviour>& rider, const Ref<PlxPlayerItem>& item,
                           const Weak<PlayerAvatarController>& avatar);
  // Starts the vehicle's own animation for getting in; without an `ObjectAnimator` it does
  // nothing.
  void OnMounted();
  // Shows the button for `item`, making it if there is none for that item yet, and sets whether it
  // offers to get in.
  void DisplayVehicleIcon(const Ref<PlxPlayerItem>& item, const Weak<PlayerAvatarController>& avatar);
  void RemoveVehicleIcon();
  virtual bool ShouldDisplay(bool updated, PlxOID playerId, const Ref<PlxPlayerItem>& item) const { return true; }
  /// Whether this is the home of the rider's owner.
  bool CanPlaceInCurrentHome(bool afterUnmounting) const;
  // Also true while the vehicle has no rider's avatar, since there is then no home to compare
  // with.
  bool AllowsUnmounted() const { return !CanPlaceInCurrentHome(false); }

  // What the rider's drop targets ask for, without duplicates; empty when nobody rides.
  List<String> RequiredItemCategories() override;
  Promise<bool> OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) override;

  // What the vehicle does itself

  Weak<BaseController> ParentController() const override { return BaseController::ParentController(); }
  // Lets go of the parent controller alone; the rider stays bound.
  void Clear() override { SetParentController(nullptr); }
  Weak<ISyncController> SyncController() const override { return syncController; }
  void SetSyncController(const Weak<ISyncController>& value) override { syncController = value; }
  Weak<NavAgent> Agent() const override { return agent; }
  // Switches the vehicle's agent, not the rider's, as it is the vehicle that travels.
  void EnableNavigation(bool active) override { agent->SetEnabled(active); }
  // Resolves at once, not on arrival; wait for `WalkEnded` to know that the drive is over.
  Promise<> Move(Vector3 position) override;
  Promise<> Teleport(Vector3 position, Quaternion rotation) override;
  void TeleportImmediately(Vector3 position, Quaternion rotation) override;
  /// In its owner's home the vehicle stays as a placed item; elsewhere it goes.
  Promise<bool> Unmount(std::optional<Vector3> endPosition, Quaternion endRotation, AnimationAccent transitionAnimation,
                        float speedDemultiplier) override;
  // A factor of 0.5 turns 4 into 6, and a further call multiplies that. The agent takes on the new
  // speed at the next `Move`, while the bound for fast shifts at once.
  void SetSkilledVelocity(float factor) override { slowSpeed *= factor + 1; }
  void SetNavAgentObstacleAvoidance(AvoidanceQuality quality) override { agent->avoidance = quality; }
  void SetBaseOffset(float offset) override { agent->baseOffset = offset; }
  bool ShouldCameraFollow() const override { return true; }
  void SetVisible(bool visible) override;
  // Ignored: the animator that `GetAnimator` gives is the rider's, and it stays so.
  void SetAnimator(const Weak<Animator>&) override {}
  void OnPointerClick(const Ref<PointerEvent>& event) override;

  // What it hands on

  Weak<Animator> GetAnimator() const override { return redirect->GetAnimator(); }
  void InitializeRuntimeAnimationController() override { redirect->InitializeRuntimeAnimationController(); }
  AnimationState CurrentAnimationState() const override { return redirect->CurrentAnimationState(); }
  void SetAnimationState(AnimationState newState) override { redirect->SetAnimationState(newState); }
  AnimationAccent AccentAnimationState() const override { return redirect->AccentAnimationState(); }
  void PlayAnimationAccent(AnimationAccent accent) override { redirect->PlayAnimationAccent(accent); }
  // Whatever the caller passes as the second argument, the rider is given true.
  void TriggerAnimationAccent(AnimationAccent accent, bool) override { redirect->TriggerAnimationAccent(accent, true); }
  void RestoreIdleAnimation() override { redirect->RestoreIdleAnimation(); }
  void SetAnimationBooleanParameter(const String& name, bool value) override {
    redirect->SetAnimationBooleanParameter(name, value);
  }
  void SetMood(PetMood mood) override { redirect->SetMood(mood); }
  Event<String>& AnimationAccentCompleteEvent() override { return redirect->AnimationAccentCompleteEvent(); }
  Event<AnimationState>& AnimationStateChanged() override { return redirect->AnimationStateChanged(); }
  // Raised by the vehicle's own drive routine, so whoever waits for the pet to arrive must listen
  // here and not at the rider.
  Event<>& WalkEnded() override { return walkEnded; }
  void Animate(Vector3 position, const Weak<NavAgent>& navAgent) override { redirect->Animate(position, navAgent); }
  bool IsOnMeshState() const override { return redirect->IsOnMeshState(); }
  Ref<PlxOIDIntPair> CurrentTarget() const override { return redirect->CurrentTarget(); }
  void SetTarget(const Ref<PlxOIDIntPair>& target, bool checkCollisions) override {
    redirect->SetTarget(target, checkCollisions);
  }
  void MountImmediately(const Weak<SceneObject>& itemOn, Vector3 startPosition, bool parented,
                        AnimationState pose) override {
    redirect->MountImmediately(itemOn, startPosition, parented, pose);
  }
  Vector3 GetStartMountPosition() const override { return redirect->GetStartMountPosition(); }
  Promise<> ReplacePetTexture(List<Ref<PlxAvatarAccent>> accents) override {
    return redirect->ReplacePetTexture(accents);
  }
  void TintPetTexture(Color color) override { redirect->TintPetTexture(color); }
  void SetAvatarParams(const String& json) override { redirect->SetAvatarParams(json); }
  void HideBottomOutfit(bool hide, bool hideDiaper) override { redirect->HideBottomOutfit(hide, hideDiaper); }
  void OnAvatarOutfitLoaded() override { redirect->OnAvatarOutfitLoaded(); }
  void Preview(bool previewMode, Vector3 cameraAnchor) override { redirect->Preview(previewMode, cameraAnchor); }
  void MoveLookAtPoint(Vector3 delta) override { redirect->MoveLookAtPoint(delta); }
  Weak<SceneObject> GetHead() const override { return redirect->GetHead(); }
  void SetBusyStatus(const String& status) override { redirect->SetBusyStatus(status); }
  Weak<ChatBubble> CreateSpeechBubble() override { return redirect->CreateSpeechBubble(); }
  Weak<SceneObject> AddAnimationParticleEffect(const String& effectName, const String& bodyAnchor) override {
    return redirect->AddAnimationParticleEffect(effectName, bodyAnchor);
  }
  void RemoveAnimationParticleEffect() override { redirect->RemoveAnimationParticleEffect(); }
  void EnableThoughtNotifications(bool enable) override { redirect->EnableThoughtNotifications(enable); }
  void ConsumeFoodItem(const Ref<PlxPlayerItem>& foodItem) override { redirect->ConsumeFoodItem(foodItem); }

 protected:
  // The speed for wheels and animators, not squared, unlike the one that decides between slow and
  // fast.
  float CurrentSpeed() const;
  // Does nothing when there is no rider or the rider has no animator.
  void ShowRiderSpeed(float speed) const;

  /// Its usual speed. It counts as fast once the square of its speed is above this.
  float slowSpeed = 4;
  float fastSpeed = 8;
  // Taken from this object when the described field is empty. The movement methods use it without
  // a check, so it must be there before the first of them is called.
  Weak<NavAgent> agent;
  // Changed after the handler has been told, so during its callback `State()` still gives the old
  // one.
  MobileObjectState state = MobileObjectState::NotInitialized;
  /// The rider's own behaviour. None while the vehicle stands in a home.
  Weak<IPetBehaviour> redirect;
  /// The rider's avatar.
  Weak<PlayerAvatarController> parent;

 private:
  // Runs from a `Move` until the agent stands without a path, then returns the vehicle to rest and
  // raises `walkEnded`.
  Routine MonitorMovement();
  // Passes the speed to the vehicle's animator and wheels, and on to the rider, with its gait,
  // when the pose is `Run`.
  void ShowMovement(float speed, AnimationState gait);
  void OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);
  std::vector<Weak<DropTarget>> RidersDropTargets() const;

  // Leaves the vehicle behind as a placed item. If no place is found, it is destroyed and the pet
  // is dressed with the item again.
  Promise<> Park();
  // Is rejected when no floor accepts the item or the change of container yields nothing; `Park`
  // turns that into getting back in.
  Promise<> PlaceObjectInHome();
  // Measures to the position of the floor's object, and gives none when no floor takes the item.
  Weak<FloorController> FindClosestFloor(Vector3 position) const;

  AnimationState animation = AnimationState::Sit;
  Weak<Animator> ObjectAnimator;
  std::vector<Weak<VehicleWheelRotator>> wheels;
  // Found on the same object when it is created. Without one, `state` stays at `NotInitialized`
  // through the whole ride.
  Weak<IVehicleStateHandler> handler;
  Weak<ISyncController> syncController;
  // The button is an object of its own, so it can outlast the vehicle after the rider gets out
  // away from home.
  Weak<UsingVehicle> vehicleControl;
  // The item ridden on; parking replaces it with the one that the floor returns.
  Ref<PlxPlayerItem> playerItem;
  // Tells `Move` whether a drive is already being watched, so that there is one routine at a time.
  RoutineHandle monitoring;
  Event<> walkEnded;
};

}  // namespace pelluna
