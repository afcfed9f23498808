/*
 * Places a numbered plot in a village by id, with its type, its player and whether it is a store.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A plot of a village.
class PlxVillagePlot : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  std::optional<int> plotNO;
  PlxOID villageID;
  PlxOID plotTypeID;
  PlxOID playerID;
  bool isStore = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
