#pragma once

#include "client/services/world/SyncActionType.h"
#include "world/characters/avatars/BaseAvatarController.h"
#include "world/characters/pets/ISyncController.h"

namespace pelluna {

class BabyGrowth;
class MountPlayer;
class MountingPoint;
class PlayerController;
class PlxActionState;
class PlxItem;
struct PlxOIDIntPair;
struct PlxPlayerMoveNotifyRequest;
class PlxQth;
struct PointerEvent;

/// One pet of one player in the world. The signed-in player's pets report to the sync server, and all others obey it.
///
/// The source is split by topic: creation, PlayerAvatarSync, PlayerAvatarSeats, PlayerAvatarVehicles and
/// PlayerAvatarGrowth.
class PlayerAvatarController : public BaseAvatarController, public ISyncController {
 public:
  using ActionType = SyncActionType;

  // How the pet is to appear when its model is made.
  Vector3 InitialPosition;
  Quaternion InitialRotation;
  /// A seat: the object's id and the seat's ordinal.
  Ref<PlxOIDIntPair> InitialTarget;
  List<Ref<PlxActionState>> InitialStatus;
  /// True once the model has been placed.
  bool IsInitialized = false;
  /// Another player's actions of the type SyncAction.
  Event<Ref<PlxActionState>> OnActionNotify;

  // Creation
  /// Resolves when the creation that is under way, or else the next, has ended in whatever way.
  Promise<Weak<PlayerAvatarController>> WhenCreated();
  void CreateAvatar() override;
  void CompleteCreation() { CreateAvatar(); }
  /// Tags the model "Player", "InactivePlayer" or "SyncedPlayer", with all that follows from it.
  void SetActiveAvatarTag();
  void OnAvatarOutfitLoaded() override;
  void OnOutfitChanged() override;

  // Queries
  bool HasAvatar() const { return static_cast<bool>(avatar); }
  /// The pet's own behaviour, its vehicle's, or that of its daycare sign.
  Weak<IPetBehaviour> GetPetController() const { return controller; }
  /// Without a model, the stored position plus the offset.
  Vector3 GetPosition(Vector3 offset = {}) const;
  Quaternion GetRotation() const;
  void SetAvatarPostionRotation(Vector3 position, Quaternion rotation);
  bool HasClothingInSlot(int ordinal) const;
  /// Whether the pet is strictly inside the box, seen from above.
  bool Contains(Vector3 offset, Vector3 min, Vector3 max) const;
  static bool Contains(const Ref<PlxPlayerAvatar>& pet, Vector3 offset, Vector3 min, Vector3 max);
  /// The object of the behaviour.
  Weak<SceneObject> BehaviourObject() const;
  /// The nearest component of that class at or above the behaviour.
  template <class T>
  Weak<T> GetParentScript() const {
    const Weak<SceneObject> body = BehaviourObject();
    return body ? body->FindInParents<T>() : nullptr;
  }
  Weak<MountPlayer> GetMountingScript() const;
  Weak<MountingPoint> GetMountingPoint() const;

  /// `event` may be none.
  void ActOnPetClicked(const Ref<PointerEvent>& event);
  void CreateOtherPlayerPanel();
  void ConsumeFood(Ref<PlxPlayerItem> food);
  void InternalChatBubble(const String& text, bool append);

  // Reports to the sync server
  void SyncMove(Vector3 position) override;
  void SyncTeleport(Vector3 position, Quaternion rotation) override;
  void SyncAnimation(AnimationState state) override;
  void SetBusyStatus(const String& status);
  void SetAction(ActionType type, const String& text, bool reset, int index, bool isState,
                 const Ref<PlxQth>& rotation = nullptr);
  void ResetStatus();
  /// Puts a costume on or takes it off, for all to see, without storing it.
  Promise<> DressTemporarily(PlxOID itemId, bool dress);
  Promise<> RestoreOutfit(Ref<PlxItem> costume);

  // Seats and daycare
  void UpdateAvatarParent(PlxOID oldParentId, PlxOID oldBuildingId);
  void OnPlayerAvatarDaycareTypeChanged(int oldType, int newType, PlxOID source);
  void CreateAvatarSubstitute();
  void RestoreOriginalAvatar();
  void UpdateMountState();

  // Vehicles and strollers, which the record counts as clothing
  Promise<> DressAvatarWithItem(Ref<PlxPlayerItem> playerItem, bool updated) override;
  /// Lets a vehicle that exists already drive the pet.
  void DressAvatarWithItem(const Weak<IPetBehaviour>& vehicle, const Ref<PlxPlayerItem>& playerItem);
  void CheckAvatarItemStatus(Ref<PlxPlayerItem> playerItem);
  void UndressAvatarWithItem(Ref<PlxPlayerItem> playerItem, bool toDestination);
  /// Gets back into a vehicle that was put away.
  void RestoreAvatarItem(const Ref<PlxPlayerItem>& playerItem);
  /// Gets out of a vehicle at the player's wish.
  Promise<> UndressAvatar(Ref<PlxPlayerItem> playerItem);
  Promise<> UnMountBaby(Ref<PlxPlayerItem> stroller);
  Promise<> UnMountBaby();

  // Growing up
  void OnPlayerAvatarStateChange(int oldState, int newState, PlxOID source) override;
  void DisplayGrowthPanel();

  void Start() override;
  void OnDestroy() override;

 private:
  /// A count before and after its last change.
  struct Change {
    int before = 0;
    int now = 0;
  };

  Weak<PlayerController> Owner() const;
  bool IsBaby() const;
  bool IsKid() const;
  bool IsCurrentPet() const;
  /// The model's own behaviour, whatever drives it now.
  Weak<IPetBehaviour> OwnBehaviour() const;

  Promise<> BuildAvatar(int creation);
  void PlaceAtStart();
  void StandAtStart();
  void FinalizeAvatar();
  void ListenToFood(bool listen);
  void FollowRecord();

  void FollowPushes();
  void MoveSyncPlayer(Ref<PlxClientNotify> push);
  void PlayerActionNotify(Ref<PlxClientNotify> push);
  void ProcessPlayerActionNotify(const Ref<PlxActionState>& action);
  void SyncChatNotify(Ref<PlxClientNotify> push);
  void Say(const String& text, bool append);
  /// Says what the owner said while this pet was being built.
  void SayEarlyLines();
  void FollowEarlyMoves();
  void Follow(const PlxPlayerMoveNotifyRequest& move);
  void SetTargetObject(Ref<PlxClientNotify> push);
  Routine HeadForGrantedSeat(Ref<PlxOIDIntPair> seat);
  /// Between the ground and a seat, when it takes no target.
  bool IsHopping() const;
  void KickedOutOfLocation(Ref<PlxClientNotify> push);

  Routine WaitForTarget(Ref<PlxOIDIntPair> target);
  void ForgetSeat();
  void SitDownAtStart(const Weak<SceneObject>& seat, int ordinal);
  void OnSeatReleased(const PlxOIDIntPair& released);
  /// Makes the seat let go at once, without an animation.
  void LeaveSeatImmediately();
  void MoveBabyToCrib();
  void MoveBabyToStroller();

  Promise<> GetIntoVehicle(Ref<Template> model, Ref<PlxPlayerItem> playerItem);
  void ShowVehicleIcon(const Ref<Template>& model, const Ref<PlxPlayerItem>& playerItem);
  Promise<> GetOutOfVehicle();
  /// Before the model is built again: the new one gets into a vehicle of its own.
  void LeaveVehicleForRebuild();

  void OnPlayerAvatarGrowthPointsChanged(int previous, int current, PlxOID source);
  void OnPlayerAvatarBabyTasksChanged(int oldCount, int newCount, PlxOID source);
  void OnPlayerAvatarChildTasksChanged(int oldCount, int newCount, PlxOID source);
  Routine ShowGrowth();
  void OfferToGrow();
  void OnOk(bool confirmed);
  Promise<> GrowAndReplaceAvatar(int newState);
  void LeaveCrib();
  void CheckBabyStatus();
  void CheckChildStatus();

  Deferred<Weak<PlayerAvatarController>> waitToInstantiate = nullptr;
  /// Counts the creations, so that one which has been overtaken can tell.
  int creationCount = 0;
  /// The pet's behaviour while its daycare sign stands in for it.
  Weak<IPetBehaviour> saveController;
  bool portraitConsumeFoodRegistered = false;

  Change babyTaskCount;
  Change kidTaskCount;
  Change bonusGrowthCount;
  Weak<BabyGrowth> currentBabyGrowth;
  RoutineHandle growthPanelRoutine;
  RoutineHandle seatRoutine;
  RoutineHandle grantedSeatRoutine;
};

}  // namespace pelluna
