#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Removes its object unless the session has speech to text.
class SttSupportedControl : public BaseController {
 public:
  void OnCreate() override;
};

/// Removes its object unless the session has keyboard assistance.
class TksSupportedControl : public BaseController {
 public:
  void OnCreate() override;
};

}  // namespace pelluna
