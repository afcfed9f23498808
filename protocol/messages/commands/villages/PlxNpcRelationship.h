/*
 * Holds the standing between one player and one NPC, on top of PlxZqObject's fields.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxNpcRelationship : PlxZqObject {
  std::optional<DateTime> createDate;
  PlxOID playerID;
  PlxOID npcID;
  // 16 bits here but an int in PlxNpcRelationshipLevel, so a level above 32,767 would not survive
  // a copy from there.
  int16_t level = 0;
  int points = 0;
  std::optional<DateTime> lastInteraction;
  std::optional<DateTime> unlockDate;
  // The underscore is needed because friend is a C++ keyword.
  bool friend_ = false;
  int ordinal = 0;
  int minPoints = 0;
  int maxPoints = 0;
  bool isNew = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
