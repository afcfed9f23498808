#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// The screen on which a baby in its crib is cared for.
class CribActivity : public Component {};

}  // namespace pelluna
