/*
 * Describes a game as a rule container extended with play limits, a drop list id, zone ids and
 * game items; PlxStartGameSvc's response refers to it.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxGameItem;

struct PlxGame : PlxRuleContainer {
  int16_t maxDifficulty = 0;
  int16_t maxLives = 0;
  PlxOID dropListId;
  int dailyLimit = 0;
  int currentPlays = 0;
  List<PlxOID> zones;
  List<Ref<PlxGameItem>> gameItems;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
