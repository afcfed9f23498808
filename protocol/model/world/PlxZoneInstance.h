#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxZone;

/// A running instance of a zone.
class PlxZoneInstance : public PlxZqObject {
 public:
  Ref<PlxZone> zone;
  int occupancy = 0;
  int ordinal = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
