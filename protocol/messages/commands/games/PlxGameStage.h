/*
 * Records the result of one stage of a game; PlxEndGameSvc's request carries a list of these.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxGameStage : PlxTransportObject {
  PlxOID playerGameHistoryId;
  int16_t stageNo = 0;
  int16_t score = 0;
  int timePlayed = 0;
  bool successful = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
