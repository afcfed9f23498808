#pragma once

#include "engine/tween/Tween.h"
#include "world/characters/vehicles/MobileObject.h"

namespace pelluna {

class MountPlayer;
class PetController;
class PlxPlayerAvatar;
class PlxPlayerItem;

/// A vehicle that a pet pushes, with a second seat for a baby.
class Stroller : public MobileObject {
 public:
  static void Describe(Type<Stroller>& type);

  /// The baby's seat.
  const Weak<MountPlayer>& MountPlayerScript() const { return mountPlayerScript; }
  /// The pet in that seat, if any.
  Weak<PetController> Baby() const;

  void SetRedirect(const Weak<IPetBehaviour>& rider, const Ref<PlxPlayerItem>& item,
                   const Weak<PlayerAvatarController>& avatar) override;
  void SetTarget(const Ref<PlxOIDIntPair>& target, bool checkCollisions) override;
  /// At home, the baby is set down first.
  Promise<bool> Unmount(std::optional<Vector3> endPosition, Quaternion endRotation, AnimationAccent transitionAnimation,
                        float speedDemultiplier) override;
  void OnPointerClick(const Ref<PointerEvent>& event) override;
  void SetObjectState(MobileObjectState newState) override;

 private:
  void OnBabyMounted() { occupied = true; }
  Routine ShowPushing();
  void OfferBabies();
  void OnBabySelected(bool valid, Ref<PlxPlayerAvatar> baby);
  void OnBabyParentChanged();
  void SetOccupied(bool value);
  Routine KeepPace();
  void SetMovementSpeedAndState(Vector3 destination);

  Weak<MountPlayer> mountPlayerScript;
  /// From this distance on it runs.
  float minRunnableDistance = 1;
  /// The player has clicked it at home, and so asks for a baby.
  bool toBeOccupied = false;
  bool occupied = false;
  Ref<PlxPlayerAvatar> selectedAvatar;
  RoutineHandle movementRoutine;
  Tween tween;
};

}  // namespace pelluna
