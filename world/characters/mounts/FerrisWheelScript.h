#pragma once

#include "world/characters/mounts/MountGroup.h"

namespace pelluna {

/// A wheel that brings a pet's gondola down for it to get in, and turns while anybody rides.
class FerrisWheelScript : public MountGroup {
 public:
  static void Describe(Type<FerrisWheelScript>& type);
  void Update() override;

  Promise<> Mount(Weak<PetController> pet, Weak<PlayerAvatarController> playerAvatar) override;
  void MountImmediately(const Weak<PlayerAvatarController>& parentController, const Weak<IPetBehaviour>& controller,
                        Vector3 initialPosition, int ordinal) override;
  Promise<> OnUnMounted(Weak<SceneObject> mountPoint) override;

 private:
  Promise<> StopWhenInPosition(const Weak<MountingPoint>& gondola);
  Routine CheckPosition(Deferred<> complete, Weak<MountingPoint> gondola);
  Promise<> StartRotation();

  Weak<SceneObject> wheelRotation;
  /// The axis, in the turning part's own space.
  Vector3 rotation = Vector3::Right();
  /// Degrees a second for a `smoothTime` of 1.
  float convertedTime = 200;
  float smoothTime = 0;
  bool isRotating = false;
};

}  // namespace pelluna
