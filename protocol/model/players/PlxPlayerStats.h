#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxPlayerStatsType;

/// One statistic of a player or a pet.
class PlxPlayerStats : public PlxZqObject {
 public:
  PlxOID playerAvatarId;  ///< None for a statistic of the player.
  PlxOID statsTypeId;
  int level = 0;  ///< The value.
  PlxOID objectID;

  // Not on the wire.
  Ref<PlxPlayerStatsType> statsType;  ///< The template of statsTypeId.

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
