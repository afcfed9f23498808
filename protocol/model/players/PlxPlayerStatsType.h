#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A kind of statistic.
class PlxPlayerStatsType : public PlxAssetContainer {
 public:
  PELLUNA_ENUM(PlxValue, ENERGY, HUNGER, HAPPINESS, PETCARE, MONEY, ESTORE, FAMILYSCORE, WISHTOKEN, PRIZETICKET,
               SCHOOLRIBON, HEART, LEVEL, POINTS);

  PlxValue v = PlxValue::ENERGY;
  bool isAvatar = false;  ///< Whether pets have it, rather than players.
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
