#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// An object at which the pet must arrive before anything happens.
class InteractiveObject : public BaseController {
 public:
  /// Whether the pet is on its way here.
  bool IsTarget() const { return false; }
  void CancelInteraction() { NotBuiltYet("interactive objects"); }
};

}  // namespace pelluna
