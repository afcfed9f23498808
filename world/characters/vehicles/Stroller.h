#pragma once

#include "engine/tween/Tween.h"
#include "world/characters/vehicles/MobileObject.h"

namespace pelluna {

/// A vehicle that a pet pushes, with a seat for a baby.
class Stroller : public MobileObject {
 public:
  Weak<class MountPlayer> MountPlayerScript() const { return nullptr; }
};

}  // namespace pelluna
