#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;
class PlayerAvatarController;
class PlxPlayerAvatar;
class PlxPlayerItem;
class RawPicture;

/// The HUD button that takes the pet off its vehicle, and puts it back on.
class UsingVehicle : public BaseController {
 public:
  static void Describe(Type<UsingVehicle>& type);

  void SetController(const Weak<PlayerAvatarController>& rider, const Ref<PlxPlayerItem>& vehicle, bool enabled);
  void SetUnmountedState(bool unmounted);
  bool IsMounted() const { return isMounted; }
  const Ref<PlxPlayerItem>& GetPlayerItem() const { return playerItem; }
  void OnClick();

 private:
  void RestoreInteractableState();
  void OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);

  Weak<RawPicture> rawImage;
  /// Shows while the pet is off the vehicle.
  Weak<SceneObject> restore;
  Weak<Button> button;
  Ref<PlxPlayerItem> playerItem;
  Weak<PlayerAvatarController> controller;
  bool isMounted = false;
};

}  // namespace pelluna
