#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The arcade's window of games.
class ArcadeUIController : public BaseController {
 public:
  void OnCloseButtonClick();
};

}  // namespace pelluna
