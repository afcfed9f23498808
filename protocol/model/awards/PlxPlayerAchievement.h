#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxAchievement;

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
