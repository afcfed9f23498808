#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCommunityMazePiece : PlxZqObject {
  double x = 0;
  double y = 0;
  double z = 0;
  String rotation;
  int16_t ordinal = 0;
  PlxOID objectId;
  PlxOID communityMazeId;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(x, y, z, rotation, ordinal, objectId, communityMazeId);
  }
};

}  // namespace pelluna
