#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class HomeServices;

/// Shows one property.
class HomeTheme : public BaseController {
 public:
  Ref<HomeServices> Services() const { return nullptr; }
  void CleanLoadingCoroutines();
};

}  // namespace pelluna
