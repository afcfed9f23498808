/*
 * Records a play of a system maze by joining maze, player and avatar ids with a time, score and
 * rating.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxSystemMazePlay : PlxZqObject {
  PlxOID systemMazeId;
  PlxOID playerId;
  PlxOID playerAvatarId;
  int16_t mazeTime = 0;
  // Ranges from -32768 to 32767, narrower than the int score of PlxSystemMaze.
  int16_t score = 0;
  int16_t rating = 0;
  bool isCheckedOff = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
