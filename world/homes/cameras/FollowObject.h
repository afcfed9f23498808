#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The point that a place's cameras follow.
class FollowObject : public BaseController {
 public:
  Vector3 offset;
};

}  // namespace pelluna
