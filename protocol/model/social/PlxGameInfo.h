#pragma once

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

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(gameId, createDate, playerId, opponentPlayerId, gameStateValue, isPlayerTurn, gameStateType, score, stateData,
         playTime);
  }
};

}  // namespace pelluna
