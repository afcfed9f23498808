#pragma once

#include "world/characters/avatars/PortraitController.h"

namespace pelluna {

/// The portrait of the signed-in player's current pet.
class PortraitPlayerController : public PortraitController {
 public:
  void Initialize(const Ref<IPlayer>& record) override;
  void Start() override;

 private:
  void OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);

  bool isSubscribed = false;
};

}  // namespace pelluna
