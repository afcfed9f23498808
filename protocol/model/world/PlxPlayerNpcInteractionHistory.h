#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// How often a player has used an object on a character.
class PlxPlayerNpcInteractionHistory : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  int count = 0;
  PlxOID playerID;
  PlxOID npcID;
  PlxOID objectID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
