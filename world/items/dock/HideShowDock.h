#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The toggle that folds the dock away.
class HideShowDock : public BaseController {
 public:
  void HideDockClicked();
};

}  // namespace pelluna
