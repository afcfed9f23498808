#pragma once

#include "world/homes/placement/FloorController.h"

namespace pelluna {

/// A shelf on a placed item. Its id is that item's.
class PresentablesController : public FloorController {};

}  // namespace pelluna
