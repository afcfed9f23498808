#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Sits on the session root and shows the awards that the server pushes.
class ProcessNotifiedAwards : public BaseController {
 public:
  void Start() override;
};

}  // namespace pelluna
