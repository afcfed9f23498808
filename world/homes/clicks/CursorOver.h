#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The base of what can be clicked in the world.
class CursorOver : public BaseController {
 public:
  bool hasCursor = true;
};

}  // namespace pelluna
