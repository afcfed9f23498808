#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A player's progress toward the weekly award.
class PlxPlayerWeeklyAward : public PlxZqObject {
 public:
  PlxOID playerId;
  std::optional<int> week;
  bool completedWeek = false;
  bool wonPrize = false;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(playerId, week, completedWeek, wonPrize);
  }
};

}  // namespace pelluna
