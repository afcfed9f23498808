#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// The kinds of statistic, apart from their record (PlxPlayerStatsType::PlxValue) so that code that only names a kind
/// does not include the record and the asset container under it.
struct PlxPlayerStatsKinds {
  PELLUNA_ENUM(PlxValue, ENERGY, HUNGER, HAPPINESS, PETCARE, MONEY, ESTORE, FAMILYSCORE, WISHTOKEN, PRIZETICKET,
               SCHOOLRIBON, HEART, LEVEL, POINTS);
};

}  // namespace pelluna
