/*
 * Ties a level to a relationship value for one NPC, on top of PlxZqObject's fields.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxNpcRelationshipLevel : PlxZqObject {
  int level = 0;
  int relationshipValue = 0;
  PlxOID npcID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
