#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// An in-game currency.
class PlxCurrency : public PlxAssetContainer {
 public:
  PlxOID statsTypeId;  ///< The statistic that holds a player's balance.
  std::optional<bool> isDefault;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(statsTypeId, isDefault);
  }
};

}  // namespace pelluna
