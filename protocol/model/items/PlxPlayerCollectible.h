#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A collectible counter of a player.
class PlxPlayerCollectible : public PlxAssetContainer {
 public:
  double amount = 0;
  PlxOID collectibleId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
