#pragma once

#include <optional>

#include "core/text/Enum.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// Whether a player is online.
class PlxOnlineStatus : public PlxZqObject {
 public:
  PELLUNA_ENUM(PlxValue, OFFLINE, APPEAR_OFFLINE, ONLINE, BUSY);

  std::optional<PlxValue> v;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
