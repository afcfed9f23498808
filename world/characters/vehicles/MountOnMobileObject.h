#pragma once

#include "world/characters/mounts/IMountPlayer.h"

namespace pelluna {

class PlxPlayerItem;

/// The driver's seat of a vehicle.
class MountOnMobileObject : public IMountPlayer {
 public:
  using IMountPlayer::MountImmediately;
  void MountImmediately(const Weak<PetController>& controller, Vector3 initialPosition, int ordinal,
                        const Ref<PlxPlayerItem>& playerItem) {
    NotBuiltYet("vehicles");
  }
};

}  // namespace pelluna
