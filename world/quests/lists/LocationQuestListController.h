#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Shows the events of a zone.
class LocationQuestListController : public BaseController {
 public:
  void Start() override;
};

}  // namespace pelluna
