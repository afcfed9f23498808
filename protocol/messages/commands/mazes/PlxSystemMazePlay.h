#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxSystemMazePlay : PlxZqObject {
  PlxOID systemMazeId;
  PlxOID playerId;
  PlxOID playerAvatarId;
  int16_t mazeTime = 0;
  int16_t score = 0;
  int16_t rating = 0;
  bool isCheckedOff = false;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(systemMazeId, playerId, playerAvatarId, mazeTime, score, rating, isCheckedOff);
  }
};

}  // namespace pelluna
