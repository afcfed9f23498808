#pragma once

#include "core/collections/List.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

/// An offer that groups other offers.
class PlxStoreItemBundle : public PlxRuleContainer {
 public:
  List<PlxOID> storeItemIDs;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
