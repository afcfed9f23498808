#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class HomeServices;

/// A placed item that can be harvested.
class HarvestableItem : public BaseController {
 public:
  /// Asks in one request how often these items can be harvested.
  static void TriggerStateUpdate(const List<PlxOID>& ids, const Ref<HomeServices>& services) {
    NotBuiltYet("harvesting");
  }
};

}  // namespace pelluna
