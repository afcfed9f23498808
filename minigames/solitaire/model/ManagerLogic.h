#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/solitaire/model/DealFiles.h"
#include "minigames/solitaire/model/DealModel.h"
#include "minigames/solitaire/model/Peaks.h"
#include "minigames/solitaire/model/TableCommands.h"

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
  /// The table's hint effect: a move named a card that the table does not hold.
  virtual void OnHintEffect(bool /*on*/) {}
  virtual void OnShake(int /*position*/) {}
  /// A won deal is over; the view calls `done` when its show has ended, or at once.
  virtual void OnCardDance(std::function<void()> done) { done(); }
};

/// The table's side of the commands: the cards of the peaks, by id, and the deal that `Init` lays out.
class StageView : public IViewBaseCommands {
 public:
  StageView(Peaks& peaks, ManagerEvents& events, int64_t seed) : peaks(peaks), events(events), random(seed) {}
  /// Deals the starting cards: with recorded winning deals, one of them drawn at random gives the cards their
  /// identities and their dealing order.
  void Init(const ConstantContainer& holders, std::vector<Card> startingCards) override;
  void Restart(std::function<void()> callback) override;
  void MoveCard(int id, int destinationId, bool animation, bool moveBack) override;
  void TurnCard(int id) override;
  void ShakeCard(int id) override;
  void BlinkCard(int id) override;
  void UnblinkAll() override {}
  bool HasCard(int id) const override { return peaks.FindItem(id).has_value(); }
  bool IsComplete(int id) const override;
  void UndoCard(int) override {}

  Peaks& peaks;
  ManagerEvents& events;
  const std::vector<DataWinningMode>* deals = nullptr;
  bool useData = true;
  /// The winning deal in play, or -1 for shuffled cards.
  int dealIndex = -1;
  Random random;

 private:
  void Shuffle(std::vector<Card>& cards);
};

/// A run of up to ten deals against a clock. A won deal starts the next level at once with less time; a lost deal, or
/// the tenth win, ends the run. Time passes only when the view calls `Tick`.
class ManagerLogic : private IManagerBaseCommands, private CardActions {
 public:
  static constexpr int kLevels = 10;
  static constexpr float kHintSeconds = 10;

  ManagerLogic(ManagerEvents& events, std::vector<DataWinningMode> deals, int64_t seed);

  /// Deals the current level: a recorded winning deal when there are any, otherwise a deck shuffled
  /// ceil(1.5 x level) times.
  void NewGame();
  /// The play's seed: the draws of the winning deals and of the shuffles follow it.
  void Seed(int64_t seed);
  /// Deals the same cards again; the score of the deal is taken back.
  void Restart();

  /// The deal's first waste card has turned over: its draw counts a move, as every draw from the stock does, though it
  /// starts no clock. The view calls it once the deal is laid out.
  void CountFirstDraw() { AddMoves(); }
  bool Tap(int position);
  /// Turns the stock's top card onto the waste; false when nothing was drawn.
  bool Draw();
  bool Undo();
  void Quit();
  void Tick(float seconds);

  int Level() const { return gameWinStreak + 1; }
  /// 2 when the player quit, 3 after at least nine wins in a row, otherwise 1.
  int ExitCode() const;
  int Score() const { return peaks.score; }
  /// max(120 - 15 x wins in a row, 30) seconds.
  int TimeLimit() const;

  /// The deal model's hints, or else a single placeholder when a clickable card fits the waste's top.
  std::vector<ContractCommand> GetHints();
  bool HasHint() { return !GetHints().empty(); }
  /// A general new game: a won deal raises the level, any other starts the run again at level 1.
  void GeneralNewGame();

  Peaks peaks;
  CardDeal deal;
  std::vector<DataWinningMode> deals;
  /// Winnable deals of the deal model with the steps that win them: the first two levels are dealt from them.
  std::vector<std::pair<std::vector<Card>, std::vector<ContractCommand>>> oneCardDeals;
  StageView view;
  std::unique_ptr<Solitaire> solitaire;
  std::unique_ptr<CommandBuilder> commandBuilder;
  CommandExecutor executor;
  float timer = 0;
  int moves = 0;
  int gameWinStreak = 0;
  bool gameStarted = false, isGameWin = false, isGameOver = false, isAllowFinish = true, allowBlinkHint = true;
  bool timesUp = false, quitGame = false, stopInput = false, exited = false;
  /// The deal the player last asked for from the new-game list, and whether it is the month's deal.
  bool randomDeal = false, isCalendarGame = false;
  /// Set by the view while a card flies, which holds the check for a blocked board.
  bool doNotCheckGameOver = false;
  Timer hintTimer{kHintSeconds};

 private:
  void InitScoring();
  /// One more move, shown at once.
  void AddMoves() { events.OnMovesChanged(++moves); }
  void StartCountGame();
  void After(float seconds, std::function<void()> task);
  void OnGameOver();
  void OnGameCompleted();
  void Exit();
  void BlinkHint();
  void EndOfWonDeal();

  void Move(int idFrom, int idTo) override { solitaire->Move(idFrom, idTo); }
  void TurnCard(int id) override { solitaire->TurnCard(id); }
  int ShiftDeck() override { return solitaire->logic.GetNextDeckCard(); }
  void UndoShiftDeck() override { solitaire->logic.UndoShiftDeck(); }
  void ReverseDeck(bool isOpenCard) override;
  void Score(int score) override { peaks.AddScore(score); }
  void SetThronCardMove(int id, bool moved) override { solitaire->SetThronCardMove(id, moved); }
  void SetCommunityCardMove(int id, bool moved) override { solitaire->SetCommunityCardMove(id, moved); }

  void OnClickCard(int id, int parentId, int bestPlaceId) override;
  CommandPtr Scoring(int points) override { return ScoringCommand(*this, points); }
  void Record(const CommandPtr& command) override { executor.Execute(command, true); }

  ManagerEvents& events;
  int64_t seed;
  int dealsMade = 0;
  int countDeckTurn = 0;
  float gameOverCheckTimer = 0;
  float now = 0;
  struct Pending {
    float at;
    std::function<void()> task;
  };
  std::vector<Pending> pending;
};

}  // namespace pelluna::Solitaire
