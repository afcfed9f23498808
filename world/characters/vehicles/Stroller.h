#pragma once

#include "world/characters/vehicles/MobileObject.h"

namespace pelluna {

/// A vehicle that a pet pushes, with a seat for a baby.
class Stroller : public MobileObject {};

}  // namespace pelluna
