#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An award given to a pet.
class PlxPlayerAvatarAwardItem : public PlxZqObject {
 public:
  std::optional<DateTime> createTS;
  PlxOID playerID;
  PlxOID playerAvatarID;
  PlxOID awardObjectID;
  int quantity = 0;
  bool isAwardViewed = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
