#pragma once

#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The report of one finished game.
class IScoreData {
 public:
  virtual ~IScoreData() = default;

  /// A single-player game gives its score whatever the id.
  virtual int GetScore(PlxOID playerId) const = 0;
  virtual int GetLevel() const = 0;
  /// One of the exit codes of GameView, or 0 when the game does not tell.
  virtual int GetExit() const = 0;
  virtual int GetDifficulty() const = 0;
};

}  // namespace pelluna
