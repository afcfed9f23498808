#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class HomeServices;
class PlxPlayerItem;

/// A placed item that can be harvested.
class HarvestableItem : public BaseController {
 public:
  void Initialize(const Ref<HomeServices>& services, const Ref<PlxPlayerItem>& item) { NotBuiltYet("harvesting"); }
  /// Asks whether it can be harvested.
  void CheckStatus() { NotBuiltYet("harvesting"); }
  /// Asks in one request how often these items can be harvested.
  static void TriggerStateUpdate(const List<PlxOID>& ids, const Ref<HomeServices>& services) {
    NotBuiltYet("harvesting");
  }
};

}  // namespace pelluna
