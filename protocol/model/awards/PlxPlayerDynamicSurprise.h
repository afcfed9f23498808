#pragma once

#include "protocol/model/PlxZqObject.h"
#include "protocol/model/awards/PlxDynamicSurprise.h"

namespace pelluna {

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
