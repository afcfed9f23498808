#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Sits in every place, and makes the session's list of timed events in the first.
class TimedEventUIMapper final : public BaseController {
 public:
  void Start() override;
};

}  // namespace pelluna
