#pragma once

#include "core/text/String.h"
#include "protocol/model/players/PlxPlayerStatsKinds.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A kind of statistic.
class PlxPlayerStatsType : public PlxAssetContainer {
 public:
  using PlxValue = PlxPlayerStatsKinds::PlxValue;

  PlxValue v = PlxValue::ENERGY;
  bool isAvatar = false;  ///< Whether pets have it, rather than players.
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
