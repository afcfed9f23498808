/*
 * Holds one piece of a community maze, with its position, rotation and order, linked to the maze
 * by id.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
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

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
