/*
 * Holds one game as plain data, with both players and the state type kept as ids. An absent
 * stateData is distinct from one that is present but empty.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A saved turn-based game between two players.
class PlxGameInfo : public PlxZqObject {
 public:
  PlxOID gameId;
  std::optional<DateTime> createDate;
  PlxOID playerId;
  PlxOID opponentPlayerId;
  String gameStateValue;
  bool isPlayerTurn = false;
  PlxOID gameStateType;
  int score = 0;
  std::optional<Bytes> stateData;
  int playTime = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
