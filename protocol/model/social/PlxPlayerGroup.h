#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A named group of players.
class PlxPlayerGroup : public PlxZqObject {
 public:
  String name;
  PlxOID ownerPlayerId;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(name, ownerPlayerId);
  }
};

}  // namespace pelluna
