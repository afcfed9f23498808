#pragma once

#include "protocol/model/PlxZqObject.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

/// A running instance of a zone.
class PlxZoneInstance : public PlxZqObject {
 public:
  Ref<PlxZone> zone;
  int occupancy = 0;
  int ordinal = 0;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(zone, occupancy, ordinal);
  }
};

}  // namespace pelluna
