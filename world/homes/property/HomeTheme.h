#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Shows one property.
class HomeTheme : public BaseController {
 public:
  void CleanLoadingCoroutines();
};

}  // namespace pelluna
