#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Shows the requests of grown pets, or of babies.
class PetRequestUIMapper : public BaseController {
 public:
  void SetPaused(bool paused);
};

}  // namespace pelluna
