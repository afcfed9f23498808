#pragma once

namespace pelluna {

class PlxOID;

/// How a game ended, as its report tells the server. `GameView` names them too.
struct GameExit {
  static constexpr int LOSE_GAME = 1;
  static constexpr int QUIT_GAME = 2;
  static constexpr int WIN_GAME = 3;
  static constexpr int OPPONENT_DISCONNECTED = 4;
};

/// The report of one finished game.
class IScoreData {
 public:
  virtual ~IScoreData() = default;

  /// A single-player game gives its score whatever the id.
  virtual int GetScore(PlxOID playerId) const = 0;
  virtual int GetLevel() const = 0;
  /// One of the codes of GameExit, or 0 when the game does not tell.
  virtual int GetExit() const = 0;
  virtual int GetDifficulty() const = 0;
  /// True when the player left the play before it ended: its score is a stand-in, not something to beat.
  virtual bool WasGivenUp() const { return false; }
  /// True when a game for two ended with neither player ahead, which no exit code tells: its end screen crowns
  /// nobody.
  virtual bool IsTie() const { return false; }
};

}  // namespace pelluna
