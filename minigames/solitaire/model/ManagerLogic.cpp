/*
 * Runs a streak of timed card deals, joining the table, the deal model, the undo history and the
 * view's events. A new deal builds a model and a command builder, then hands the model's starting
 * cards to the table, which may take its identities from a recorded winning deal instead. Taps and
 * draws go to the table, whose callbacks come back here as commands to record. Ticks drive the
 * clock, the hints, the end checks and the delayed tasks that lead to the next deal or the exit.
 */
#include "minigames/solitaire/model/ManagerLogic.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

namespace pelluna::Solitaire {

// The comparison is strict, so a 10-second alarm does not ring at exactly 10. Time past the alarm
// is dropped, which gives at most one ring per tick.
bool Timer::Tick(float seconds) {
  currentTime += seconds;
  if (alarmTime < currentTime) {
    currentTime = 0;
    return true;
  }
  return false;
}

void StageView::Shuffle(std::vector<Card>& cards) {
  for (int pass = 0; pass < 3; ++pass)
    for (int n = static_cast<int>(cards.size()) - 1; n >= 1; --n) std::swap(cards[n], cards[random.Range(0, n)]);
}

// The stock's base id must be set before the table deals. The cards come by value, so overwriting
// them here leaves the model's own cards alone.
void StageView::Init(const ConstantContainer& holders, std::vector<Card> startingCards) {
  peaks.stockRootId = holders.deckStackHolder;
  dealIndex = -1;
  if (useData && deals && !deals->empty()) {
    dealIndex = random.Range(0, static_cast<int>(deals->size()));
    const std::vector<Card>& records = (*deals)[dealIndex].cards;
    const size_t count = std::min(records.size(), startingCards.size());
    for (size_t k = 0; k < count; ++k) {
      // Records are read from the back because the list is reversed below: with 52 of each, record
      // 0 lands in slot 51 and is dealt first.
      const Card& record = records[records.size() - 1 - k];
      startingCards[k].id = record.id;
      startingCards[k].rank = record.rank;
      startingCards[k].suit = record.suit;
    }
  } else {
    Shuffle(startingCards);
  }
  // The last starting card lies on top of the stock and is dealt first.
  std::reverse(startingCards.begin(), startingCards.end());
  for (Card& card : startingCards) card.opened = false;
  peaks.Deal(startingCards);
}

void StageView::Restart(std::function<void()> callback) {
  peaks.Deal(std::vector<Card>(peaks.Dealt()));
  if (callback) callback();
}

// An unknown id at either end only raises the hint effect. With `moveBack` both places shake and
// no card moves.
void StageView::MoveCard(int id, int destinationId, bool, bool moveBack) {
  if (!HasCard(id) || !HasCard(destinationId)) {
    events.OnHintEffect(true);
    return;
  }
  if (moveBack) {
    events.OnShake(peaks.PositionOf(id));
    events.OnShake(peaks.PositionOf(destinationId));
    return;
  }
  peaks.MoveCard(id, destinationId);
}

void StageView::TurnCard(int id) {
  if (!HasCard(id)) throw InvalidOperationError("can't find card!");
}

void StageView::ShakeCard(int id) {
  if (!HasCard(id)) throw InvalidOperationError("can't find card!");
  events.OnShake(peaks.PositionOf(id));
}

void StageView::BlinkCard(int id) {
  if (!HasCard(id)) return;
  const int position = peaks.PositionOf(id);
  events.OnHintBlink(position >= 0 && peaks.At(position) ? position : -1);
}

// A card counts as complete once it lies in the waste.
bool StageView::IsComplete(int id) const {
  for (const Card& card : peaks.Waste())
    if (card.id == id) return true;
  return false;
}

ManagerLogic::ManagerLogic(ManagerEvents& events, std::vector<DataWinningMode> winningDeals, int64_t seed)
    : peaks(events, Layout::ThreePeaks()),
      deal(seed),
      deals(std::move(winningDeals)),
      view(peaks, events, seed),
      events(events),
      seed(seed) {
  // The table and the view now point into this object, so it must stay at one address for as long
  // as they are used.
  peaks.actions = this;
  view.deals = &deals;
}

void ManagerLogic::Seed(int64_t playSeed) {
  seed = playSeed;
  deal.random.Seed(playSeed);
  view.random.Seed(playSeed);
}

// Falls from 120 by 15 a win and reaches the floor of 30 at six wins.
int ManagerLogic::TimeLimit() const { return std::max(120 - 15 * gameWinStreak, 30); }

int ManagerLogic::ExitCode() const { return quitGame ? 2 : gameWinStreak >= 9 ? 3 : 1; }

void ManagerLogic::InitScoring() {
  moves = 0;
  // The score survives a won deal, so the streak must be updated before this runs.
  if (gameWinStreak == 0) peaks.score = 0;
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
  // Recorded commands belong to the old deal, so they go before its model is replaced.
  executor.Reset();
  InitScoring();
  countDeckTurn = 0;
  // Every deal has a model of its own: a known winnable one for the first two levels, then one shuffled harder as the
  // levels rise. The table takes its starting cards.
  const int64_t modelSeed = seed * 1009 + ++dealsMade;
  // The model seed grows by one with each deal made: seed 5 gives 5048 for the third deal.
  if (Level() <= 2 && !oneCardDeals.empty()) {
    const auto& [cards, solution] = oneCardDeals[deal.random.Range(0, static_cast<int>(oneCardDeals.size()))];
    solitaire = std::make_unique<Solitaire>(cards, solution, modelSeed, &peaks);
  } else {
    // Level 3 gives ceil(4.5), that is 5 shuffles, and level 10 gives 15.
    solitaire = std::make_unique<Solitaire>(static_cast<int>(std::ceil(1.5 * Level())), modelSeed, &peaks);
  }
  commandBuilder = std::make_unique<CommandBuilder>(*solitaire, static_cast<IManagerBaseCommands&>(*this), view);
  for (const IDebugCardInfo& card : IDebugCardInfo::OfDeck(solitaire->GetStartingCards()))
    Log::Debug("{}", card.ToString());
  view.Init(solitaire->GetStackHolderId(), solitaire->GetStartingCards());
}

void ManagerLogic::Restart() {
  if (isGameOver || !solitaire) return;
  // The points of the deal go back with its plays, so that a restart cannot earn them twice.
  while (executor.HasCommands()) executor.Unexecute();
  pending.clear();
  InitScoring();
  solitaire->Restart();
  view.Restart({});
}

void ManagerLogic::GeneralNewGame() {
  // The win flag has to be read before `NewGame`, which clears it through `InitScoring`.
  if (isGameWin) {
    ++gameWinStreak;
  } else {
    gameWinStreak = 0;
    peaks.score = 0;
    events.OnScoreChanged(0);
  }
  executor.Reset();
  isGameWin = isGameOver = false;
  NewGame();
}

void ManagerLogic::OnClickCard(int id, int parentId, int bestPlaceId) {
  StartCountGame();
  peaks.moveCardCommand = commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, bestPlaceId, parentId, true);
  // While a card is moving, the command is only left in `peaks.moveCardCommand` and is not
  // executed here.
  if (!peaks.cardMoving) executor.Execute(peaks.moveCardCommand, true);
}

void ManagerLogic::ReverseDeck(bool isOpenCard) {
  countDeckTurn += isOpenCard ? -1 : 1;
  solitaire->logic.ReverseDeck(isOpenCard);
}

std::vector<ContractCommand> ManagerLogic::GetHints() {
  if (!solitaire) return {};
  if (auto hints = solitaire->logic.GetHints(); !hints.empty()) return hints;
  const std::vector<int> waste = peaks.CardsChildStockTo();
  for (const int card : peaks.CardsCanClick())
    for (const int under : waste)
      if (peaks.CheckTripeakCard(card, under))
        return under == waste.back() ? std::vector<ContractCommand>{ContractCommand{}} : std::vector<ContractCommand>{};
  return {};
}

void ManagerLogic::BlinkHint() {
  // The first hint that names a card: a card of the peaks, or the stock's top for a draw. A hint to fill a gap from
  // the stock names an empty place, which no card can take here.
  for (const ContractCommand& hint : GetHints()) {
    if (!peaks.FindItem(hint.idFrom) || peaks.FindItem(hint.idFrom)->isRoot) continue;
    view.BlinkCard(hint.idFrom);
    // One blink per idle stretch: the next play allows it again. When no hint names a card, the
    // flag stays set and the next alarm tries again.
    allowBlinkHint = false;
    return;
  }
}

void ManagerLogic::StartCountGame() {
  hintTimer.Clear();
  allowBlinkHint = true;
  gameStarted = true;
}

bool ManagerLogic::Tap(int position) {
  if (stopInput || isGameOver || !peaks.CanClick(position)) return false;
  // A card that can be clicked but not played still reaches the table, yet counts no move and
  // starts no clock.
  if (!peaks.CanPlay(position)) return peaks.Play(position);
  StartCountGame();
  peaks.Play(position);
  AddMoves();
  return true;
}

bool ManagerLogic::Draw() {
  if (stopInput || isGameOver) return false;
  // A press on the empty stock still counts as a draw that cleared nothing, but it is no move and starts no clock.
  if (peaks.Stock().empty()) return peaks.Draw();
  StartCountGame();
  peaks.Draw();
  AddMoves();
  return true;
}

bool ManagerLogic::Undo() {
  if (stopInput || isGameOver || !executor.HasCommands()) return false;
  executor.Unexecute();
  // Undoing is itself a move: after five moves the counter shows six.
  AddMoves();
  return true;
}

void ManagerLogic::Quit() {
  // A run that has ended keeps the exit it was reported with.
  if (exited) return;
  // Set before `Exit`, so that `ExitCode` already answers 2 when the view hears `OnExit`.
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
      // The task is taken out of the list before it runs, since it may add tasks or clear the
      // list. The scan then starts over because the old index may no longer fit.
      auto task = std::move(pending[i].task);
      pending.erase(pending.begin() + static_cast<long>(i));
      task();
      i = 0;
    } else {
      ++i;
    }
  }
  // Delayed tasks above run even when the clock stands still, as the steps after a finished deal
  // depend on them.
  if (exited || !gameStarted || isGameOver) return;
  timer -= seconds;
  if (timer < 0) {
    timesUp = true;
    events.OnTimeShown(0);
    OnGameOver();
    return;
  }
  events.OnTimeShown(static_cast<int>(timer));
  // The timer stands first in the condition so that it advances even while blinking is held back.
  if (hintTimer.Tick(seconds) && allowBlinkHint) BlinkHint();
  if (isAllowFinish && solitaire && solitaire->logic.IsComplete()) {
    // Keeps the completion from being scheduled again on the ticks within the 1.5-second wait.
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
  // Set at once, which stops the clock and refuses further taps, draws and undos during the
  // delays.
  isGameOver = true;
  // The end of the deal follows half a second later, and its message a tenth after that.
  After(0.5f, [this] {
    After(0.1f, [this] {
      events.OnPetReaction(false);
      stopInput = true;
      events.OnGameOverText(timesUp ? "Out of Time!" : "Out of Moves!");
      After(4, [this] { Exit(); });
    });
  });
}

void ManagerLogic::OnGameCompleted() {
  isGameWin = isGameOver = true;
  events.OnCardDance([this] { EndOfWonDeal(); });
}

void ManagerLogic::EndOfWonDeal() {
  // The view may report the end of its show after the player has quit.
  if (exited) return;
  After(0.1f, [this] {
    // The streak does not yet include this win, so 9 here means the tenth deal was won.
    if (gameWinStreak >= 9) {
      Exit();
      return;
    }
    events.OnNextDealBanner();
    After(2.0f, [this] { GeneralNewGame(); });
  });
}

void ManagerLogic::Exit() {
  // The exchange lets `OnExit` fire once, however many paths lead here, and dropping the pending
  // tasks keeps a later tick from starting another deal.
  if (std::exchange(exited, true)) return;
  pending.clear();
  stopInput = false;
  events.OnExit();
}

}  // namespace pelluna::Solitaire
