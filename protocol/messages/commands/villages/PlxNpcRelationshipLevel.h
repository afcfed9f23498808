#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxNpcRelationshipLevel : PlxZqObject {
  int level = 0;
  int relationshipValue = 0;
  PlxOID npcID;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(level, relationshipValue, npcID);
  }
};

}  // namespace pelluna
