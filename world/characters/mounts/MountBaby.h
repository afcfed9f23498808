#pragma once

#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

/// A ride that takes a baby out of its stroller.
class MountBaby : public MountPlayer {
 public:
  Promise<> WaitToRelease() { return Promise<>::Resolved(); }
};

}  // namespace pelluna
