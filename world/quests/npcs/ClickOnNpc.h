#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Starts the talk with a character.
class ClickOnNpc : public BaseController {
 public:
  void OnClick();
};

}  // namespace pelluna
