#pragma once

#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// The extent of a zone, building or room in server units.
class PlxDimensions : public PlxTransportObject {
 public:
  int cx = 0;
  int cy = 0;
  int cz = 0;
  int box = 0;
  int boy = 0;
  int boz = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
