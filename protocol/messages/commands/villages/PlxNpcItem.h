/*
 * Describes an item at a position for an NPC, on top of the fields it inherits from PlxZqObject.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxItem;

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

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
