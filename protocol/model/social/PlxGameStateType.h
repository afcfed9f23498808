#pragma once

#include <optional>

#include "core/text/Enum.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// The state of a turn-based game between two players.
class PlxGameStateType : public PlxZqObject {
 public:
  PELLUNA_ENUM(PlxValue, STARTED, SENT, RECIEVED, REJECTED, COMPLETE);

  std::optional<PlxValue> v;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
