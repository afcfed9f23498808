/*
 * Links a player and a zone, both by id, to a surprise held by reference.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

// Declared only, since a Ref member needs no full type here.
class PlxDynamicSurprise;

/// A surprise offered to one player.
class PlxPlayerDynamicSurprise : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  PlxOID zoneId;
  PlxOID playerId;
  Ref<PlxDynamicSurprise> dynamicSurprise;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
