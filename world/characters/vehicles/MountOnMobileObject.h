#pragma once

#include "core/diagnostics/Failure.h"
#include "world/characters/mounts/IMountPlayer.h"

namespace pelluna {

class PlxPlayerItem;

/// The driver's seat of a vehicle.
class MountOnMobileObject : public IMountPlayer {
 public:
  const Ref<PlxPlayerItem>& ParentItem() const { return parentItem; }

  using IMountPlayer::MountImmediately;
  void MountImmediately(const Weak<PetController>& controller, Vector3 initialPosition, int ordinal,
                        const Ref<PlxPlayerItem>& playerItem) {
    NotBuiltYet("vehicles");
  }

 private:
  Ref<PlxPlayerItem> parentItem;
};

}  // namespace pelluna
