#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/mazes/PlxSystemMaze.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxMazeSet : PlxZqObject {
  int16_t ordinal = 0;
  bool isComplete = false;
  PlxOID dropListId;
  int16_t completeCount = 0;
  List<Ref<PlxSystemMaze>> mazes;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(ordinal, isComplete, dropListId, completeCount, mazes);
  }
};

}  // namespace pelluna
