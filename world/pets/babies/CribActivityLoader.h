#pragma once

#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {

class IPetBehaviour;
class PlxPlayerAvatar;

/// A crib in a room. When the camera has swung in, it lowers the front rail and opens the care screen for the baby
/// that lies in it, or the daycare sign while the baby is away.
class CribActivityLoader : public CameraSwingInteractiveObject {
 public:
  using Self = CribActivityLoader;

  static void Describe(Type<CribActivityLoader>& type);

  void ZoomInReached() override;
  void OnExit() override;
  void CompleteStoreLoad(Weak<SceneObject> instance);

  /// The baby's model in this crib, if any.
  Weak<IPetBehaviour> PetBehaviour() const;
  const Ref<PlxPlayerAvatar>& PlayerAvatar() const { return playerAvatar; }

 private:
  Promise<> FindBaby();
  void SetBlockingClicks(bool blocking) const;

  Weak<SceneObject> frontRail;
  float distance = 50;
  float speed = 1;
  Ref<PlxPlayerAvatar> playerAvatar;
};

}  // namespace pelluna
