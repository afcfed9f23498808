#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

struct PlxNpcItem : PlxZqObject {
  PlxOID npcID;
  Ref<PlxItem> item;
  int x = 0;
  int y = 0;
  int z = 0;
  String rotation;
  PlxOID systemMazeID;
  int interactionState = 0;
  std::optional<DateTime> dateLastInteraction;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(npcID, item, x, y, z, rotation, systemMazeID, interactionState, dateLastInteraction);
  }
};

}  // namespace pelluna
