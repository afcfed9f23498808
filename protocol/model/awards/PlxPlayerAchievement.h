#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/awards/PlxAchievement.h"

namespace pelluna {

/// An achievement that a player has earned.
class PlxPlayerAchievement : public PlxZqObject {
 public:
  Ref<PlxAchievement> achievement;
  PlxOID playerID;
  int16_t ordinal = 0;
  std::optional<DateTime> createDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
