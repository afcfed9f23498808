/*
 * Links one player to one village by id, along with the ids of the home plot, store plot,
 * container and maze of that membership.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A player's membership of a village.
class PlxPlayerVillage : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  PlxOID homeVillagePlotID;
  PlxOID storeVillagePlotID;
  PlxOID playerContainerID;
  PlxOID playerMazeID;
  int ordinal = 0;
  PlxOID playerID;
  PlxOID villageID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
