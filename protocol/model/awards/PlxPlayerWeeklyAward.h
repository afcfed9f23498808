#pragma once

#include <optional>

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A player's progress toward the weekly award.
class PlxPlayerWeeklyAward : public PlxZqObject {
 public:
  PlxOID playerId;
  std::optional<int> week;
  bool completedWeek = false;
  bool wonPrize = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
