#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/mazes/PlxCommunityMazePiece.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCommunityMaze : PlxZqObject {
  String name;
  int size = 0;
  std::optional<Bytes> thumbnail;
  std::optional<DateTime> effectiveTimestamp;
  int16_t numRooms = 0;
  int16_t numTubes = 0;
  int16_t numPlays = 0;
  int16_t inappropCount = 0;
  bool isApproved = false;
  PlxOID playerMazeId;
  List<Ref<PlxCommunityMazePiece>> mazePieces;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(name, size, thumbnail, effectiveTimestamp, numRooms, numTubes, numPlays, inappropCount, isApproved,
         playerMazeId, mazePieces);
  }
};

}  // namespace pelluna
