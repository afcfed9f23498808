/*
 * Describes a maze as an asset container with added time, score, modes, ids and a daily limit; its
 * plain numbers and flags start at zero and false.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxGameMode;
class PlxRaceMode;

struct PlxSystemMaze : PlxAssetContainer {
  int16_t mazeTime = 0;
  int score = 0;
  Ref<PlxRaceMode> raceMode;
  Ref<PlxGameMode> gameMode;
  bool isUnlockable = false;
  PlxOID zoneId;
  PlxOID questId;
  PlxOID mazeSetId;
  int dailyLimit = 0;
  int ordinal = 0;
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
