#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Marks what a FollowObject with `findObjectToFollow` goes to, in place of the pet.
class FollowMe : public Component {};

}  // namespace pelluna
