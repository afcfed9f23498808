#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A player's membership of a private chat group.
class PlxPlayerGroupMember : public PlxZqObject {
 public:
  PlxOID playerGroupId;
  PlxOID playerId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
