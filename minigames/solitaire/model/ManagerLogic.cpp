#include "minigames/solitaire/model/ManagerLogic.h"

#include <algorithm>
#include <cmath>

namespace pelluna::Solitaire {

bool Timer::Tick(float seconds) {
  currentTime += seconds;
  if (alarmTime < currentTime) {
    currentTime = 0;
    return true;
  }
  return false;
}

ManagerLogic::ManagerLogic(ManagerEvents& events, std::vector<WinningDeal> winningDeals, int64_t seed)
    : peaks(events, Layout::ThreePeaks()), deal(seed), deals(std::move(winningDeals)), events(events) {}

int ManagerLogic::TimeLimit() const { return std::max(120 - 15 * winStreak, 30); }

int ManagerLogic::ExitCode() const { return quitGame ? 2 : winStreak >= 9 ? 3 : 1; }

void ManagerLogic::InitScoring() {
  moves = 0;
  if (winStreak == 0) peaks.score = 0;
  timer = static_cast<float>(TimeLimit());
  hintTimer.Clear();
  allowBlinkHint = true;
  gameStarted = false;
  isGameWin = isGameOver = timesUp = stopInput = false;
  isAllowFinish = true;
  gameOverCheckTimer = 0;
  events.OnMovesChanged(0);
  events.OnTimeShown(TimeLimit());
  events.OnScoreChanged(peaks.score);
  events.OnLevelChanged(Level());
}

void ManagerLogic::NewGame() {
  pending.clear();
  InitScoring();
  std::vector<Card> cards;
  if (!deals.empty()) {
    dealIndex = deal.random.Range(0, static_cast<int>(deals.size()));
    cards = deals[dealIndex].cards;
  } else {
    cards = deal.NewDeck();
    deal.Shuffle(cards, static_cast<int>(std::ceil(1.5 * Level())));
  }
  peaks.Deal(cards);
}

void ManagerLogic::Restart() {
  if (isGameOver) return;
  while (peaks.Undo()) {
  }
  pending.clear();
  InitScoring();
  peaks.Deal(peaks.Dealt());
}

void ManagerLogic::StartCountGame() {
  hintTimer.Clear();
  allowBlinkHint = true;
  gameStarted = true;
}

bool ManagerLogic::Tap(int position) {
  if (stopInput || isGameOver || !peaks.CanClick(position)) return false;
  if (!peaks.CanPlay(position)) return peaks.Play(position);
  StartCountGame();
  peaks.Play(position);
  events.OnMovesChanged(++moves);
  return true;
}

bool ManagerLogic::Draw() {
  if (stopInput || isGameOver || peaks.Stock().empty()) return false;
  StartCountGame();
  peaks.Draw();
  events.OnMovesChanged(++moves);
  return true;
}

bool ManagerLogic::Undo() {
  if (stopInput || isGameOver || !peaks.Undo()) return false;
  events.OnMovesChanged(++moves);
  return true;
}

void ManagerLogic::Quit() {
  quitGame = true;
  Exit();
}

void ManagerLogic::After(float seconds, std::function<void()> task) {
  pending.push_back({now + seconds, std::move(task)});
}

void ManagerLogic::Tick(float seconds) {
  now += seconds;
  for (size_t i = 0; i < pending.size();) {
    if (pending[i].at <= now) {
      auto task = std::move(pending[i].task);
      pending.erase(pending.begin() + static_cast<long>(i));
      task();
      i = 0;
    } else {
      ++i;
    }
  }
  if (exited || !gameStarted || isGameOver) return;
  timer -= seconds;
  if (timer < 0) {
    timesUp = true;
    events.OnTimeShown(0);
    OnGameOver();
    return;
  }
  events.OnTimeShown(static_cast<int>(timer));
  if (hintTimer.Tick(seconds) && allowBlinkHint) {
    // The first position card that fits the waste, else the stock.
    int position = -1;
    for (int p = 0; p < peaks.GetLayout().Count() && position < 0; ++p)
      if (peaks.CanPlay(p)) position = p;
    if (position >= 0 || !peaks.Stock().empty()) {
      events.OnHintBlink(position);
      allowBlinkHint = false;
    }
  }
  if (isAllowFinish && peaks.Complete()) {
    isAllowFinish = false;
    After(1.5f, [this] { OnGameCompleted(); });
  }
  gameOverCheckTimer += seconds;
  if (gameOverCheckTimer > 0.5f) {
    gameOverCheckTimer = 0;
    if (!doNotCheckGameOver && !peaks.Complete() && peaks.Blocked()) OnGameOver();
  }
}

void ManagerLogic::OnGameOver() {
  isGameOver = true;
  After(0.5f, [this] {
    events.OnPetReaction(false);
    stopInput = true;
    events.OnGameOverText(timesUp ? "Out of Time!" : "Out of Moves!");
    After(4, [this] { Exit(); });
  });
}

void ManagerLogic::OnGameCompleted() {
  isGameWin = isGameOver = true;
  After(0.1f, [this] {
    if (winStreak >= 9) {
      Exit();
      return;
    }
    events.OnNextDealBanner();
    After(2.0f, [this] {
      ++winStreak;
      NewGame();
    });
  });
}

void ManagerLogic::Exit() {
  if (std::exchange(exited, true)) return;
  pending.clear();
  stopInput = false;
  events.OnExit();
}

}  // namespace pelluna::Solitaire
