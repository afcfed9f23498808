#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/solitaire/model/DealFiles.h"
#include "minigames/solitaire/model/Peaks.h"

namespace pelluna::Solitaire {

/// An alarm that rings on the tick that takes it past its time, and then starts again.
struct Timer {
  explicit Timer(float alarmTime) : alarmTime(alarmTime) {}
  bool Tick(float seconds);
  void Clear() { currentTime = 0; }
  float alarmTime, currentTime = 0;
};

/// What the view shows of a run, besides the board.
class ManagerEvents : public PeaksEvents {
 public:
  virtual void OnLevelChanged(int /*level*/) {}
  virtual void OnTimeShown(int /*seconds*/) {}
  virtual void OnMovesChanged(int /*moves*/) {}
  /// Blink the card of a position, or the stock when `position` is -1.
  virtual void OnHintBlink(int /*position*/) {}
  virtual void OnNextDealBanner() {}
  virtual void OnGameOverText(const std::string& /*text*/) {}
  virtual void OnExit() {}
};

/// A run of up to ten deals against a clock. A won deal starts the next level at once with less time; a lost deal, or
/// the tenth win, ends the run. Time passes only when the view calls `Tick`.
class ManagerLogic {
 public:
  static constexpr int kLevels = 10;
  static constexpr float kHintSeconds = 10;

  ManagerLogic(ManagerEvents& events, std::vector<WinningDeal> deals, int64_t seed);

  /// Deals the current level: a recorded winning deal when there are any, otherwise a deck shuffled
  /// ceil(1.5 x level) times.
  void NewGame();
  /// Deals the same cards again; the score of the deal is taken back.
  void Restart();

  bool Tap(int position);
  bool Draw();
  bool Undo();
  void Quit();
  void Tick(float seconds);

  int Level() const { return winStreak + 1; }
  /// 2 when the player quit, 3 after at least nine wins in a row, otherwise 1.
  int ExitCode() const;
  int Score() const { return peaks.score; }
  /// max(120 - 15 x wins in a row, 30) seconds.
  int TimeLimit() const;

  Peaks peaks;
  CardDeal deal;
  std::vector<WinningDeal> deals;
  float timer = 0;
  int moves = 0;
  int winStreak = 0;
  bool gameStarted = false, isGameWin = false, isGameOver = false, isAllowFinish = true, allowBlinkHint = true;
  bool timesUp = false, quitGame = false, stopInput = false, exited = false;
  /// Set by the view while a card flies, which holds the check for a blocked board.
  bool doNotCheckGameOver = false;
  Timer hintTimer{kHintSeconds};

 private:
  void InitScoring();
  void StartCountGame();
  void After(float seconds, std::function<void()> task);
  void OnGameOver();
  void OnGameCompleted();
  void Exit();

  ManagerEvents& events;
  float gameOverCheckTimer = 0;
  float now = 0;
  int dealIndex = -1;
  struct Pending {
    float at;
    std::function<void()> task;
  };
  std::vector<Pending> pending;
};

}  // namespace pelluna::Solitaire
