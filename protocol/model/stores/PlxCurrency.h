#pragma once

#include <optional>

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// An in-game currency.
class PlxCurrency : public PlxAssetContainer {
 public:
  PlxOID statsTypeId;  ///< The statistic that holds a player's balance.
  std::optional<bool> isDefault;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
