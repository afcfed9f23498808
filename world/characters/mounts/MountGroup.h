#pragma once

#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

/// A mountable object with several seats, to which the player's current pet can invite their other pets for a party.
class MountGroup : public MountPlayer {
 public:
  static void Describe(Type<MountGroup>& type);
  void Start() override;
  void OnDestroy() override;

  /// What the party button does.
  void StartParty();
  /// With `start`, the state is shown even if it is no change, and nobody is invited.
  void StateChanged(bool isOn, bool start);

  Event<bool> OnParty;

 private:
  void MountGroup_OnMount(Weak<IPetBehaviour> pet);
  void MountGroup_OnMountImmediately(Weak<IPetBehaviour> pet);
  void MountGroup_OnUnMount(Weak<IPetBehaviour> pet);
  void Player_OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);

  bool CanDisplayAnchor() const;
  void DisplayAnchor();
  Routine DisplayAnchorRoutine(float delay);
  void ClearAnchor();

  void CacheLocals();
  void InvokeLocals();
  Promise<> InvokeLocalRoutine(Weak<PetController> pet, Weak<MountingPoint> seat);
  /// Teleports a pet that is far away closer. Yields whether it did.
  Promise<bool> ShortenPath(Weak<PetController> pet, Vector3 finalPosition);
  Promise<> SendAway(Weak<MountingPoint> seat);

  /// The decoration, which shows during a party.
  Weak<SceneObject> objectToActOn;
  /// The party button.
  Weak<SceneObject> anchor;
  RoutineHandle anchorRoutine;
  /// The pet that sat down last.
  Weak<IPetBehaviour> currentMounted;
  /// Also true while the current pet sits here and no button could be shown.
  bool isPartyActive = false;
  /// The pets to invite, nearest first.
  std::vector<Weak<PlayerAvatarController>> localControllers;
};

}  // namespace pelluna
