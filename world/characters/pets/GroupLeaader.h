#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Makes the player's other pets follow the current one.
class GroupLeaader : public BaseController {};

}  // namespace pelluna
