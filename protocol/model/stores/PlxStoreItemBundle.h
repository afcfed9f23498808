#pragma once

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

/// An offer that groups other offers.
class PlxStoreItemBundle : public PlxRuleContainer {
 public:
  List<PlxOID> storeItemIDs;

  void Fields(Wire& wire) override {
    PlxRuleContainer::Fields(wire);
    wire(storeItemIDs);
  }
};

}  // namespace pelluna
