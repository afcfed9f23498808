#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A named group of players.
class PlxPlayerGroup : public PlxZqObject {
 public:
  String name;
  PlxOID ownerPlayerId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
