/*
 * Groups system mazes into an ordered set, with its completion state and a drop list id.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxSystemMaze;

struct PlxMazeSet : PlxZqObject {
  int16_t ordinal = 0;
  bool isComplete = false;
  PlxOID dropListId;
  int16_t completeCount = 0;
  List<Ref<PlxSystemMaze>> mazes;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
