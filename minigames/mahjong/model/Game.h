#pragma once

#include <string>

#include "minigames/mahjong/model/Board.h"

namespace pelluna::Mahjong {

/// What the game's menus and its pet show; every call does nothing by default.
class GameEvents : public BoardEvents {
 public:
  virtual void SetTimer(int minutes, int seconds) { (void)minutes, (void)seconds; }
  virtual void UpdateTopPanelInfo(int level, int score, int tiles) { (void)level, (void)score, (void)tiles; }
  virtual void ShowLevelComplete(int points) { (void)points; }
  virtual void HideLevelComplete() {}
  virtual void UndoVisible(bool) {}
  virtual void ShuffleVisible(bool) {}
  virtual void ToggleAutoShuffle(bool) {}
  virtual void ToggleNoMoreMoves(bool) {}
  virtual void ToggleOutOfTime(bool) {}
  enum class Reaction { Excited, Negative, Positive, LeanIn };
  virtual void Pet(Reaction) {}
  virtual void StopMusic() {}
  /// The game is over: report the record once and show the end screen.
  virtual void GameOver(const Variable& record) { (void)record; }
};

/// A game of levels in one mode, against the clock: the rules of the game view, with no scene.
class Game : private BoardEvents {
 public:
  explicit Game(GameEvents& events) : events(events), board(*this) {}

  void StartGame(const std::string& mode);
  void Update(float seconds);
  void ShuffleTile();
  void UndoTile();
  void EndOfTime();
  void GameOver();
  void EndGame();
  void RestartGame() { StartGame(currentGameMode); }
  /// A click on a tile, taken only while the board is touchable.
  void Click(Piece* piece);

  const Variable& Record() const { return gameData; }
  float Timer() const { return timer; }
  bool UndoShown() const { return undoShown; }
  bool ShuffleShown() const { return shuffleShown; }

  GameEvents& events;
  Board board;
  Variable gameData;
  bool gameIsStart = false;
  bool GameHasEnded = false;
  bool GameOverShown = false;
  bool levelComplete = false;
  bool autoShuffle = false;
  bool noMoreMoves = false;
  bool mcOutOfTime = false;
  float TimeToAutoshuffle = 0, TimeToNoMoreMoves = 0, TimeToLevelComplete = 0, TimeToOutOfTime = 0;
  int gameModeIndex = 0;
  std::string currentGameMode;

 private:
  void SetTimer(float value);
  void SetAutoShuffle(bool on);
  void SetNoMoreMoves(bool on);
  void SetOutOfTime(bool on);
  void SetUndo(bool on);
  void SetShuffle(bool on);
  void RefreshTopPanel();
  void NoMoreMoves();

  // The board's calls, passed on to the view or taken by the game.
  void Built(Board& b) override { events.Built(b); }
  void PlayMusic() override { events.PlayMusic(); }
  void PlaySelect() override { events.PlaySelect(); }
  void PlayBlock() override { events.PlayBlock(); }
  void PlayShuffle() override { events.PlayShuffle(); }
  void PlayUndo() override { events.PlayUndo(); }
  void PlayDestroy(const std::string& kind) override { events.PlayDestroy(kind); }
  void Dealt() override { events.Dealt(); }
  void Burst(Piece& p) override { events.Burst(p); }
  void Expired(Piece& p) override { events.Expired(p); }
  void Reformed(Piece& p) override { events.Reformed(p); }
  void Destroyed(Piece& p) override { events.Destroyed(p); }
  void ShowPoints(const Piece& at, int points) override { events.ShowPoints(at, points); }
  void ShowHint(Piece& a, Piece& b) override { events.ShowHint(a, b); }
  void MarkersChanged(Piece& p) override { events.MarkersChanged(p); }
  void ShowUndo() override { SetUndo(true); }
  void AddScore(int points) override;
  void UndoScore(int points) override;
  void AutoShuffle() override;

  float timer = 0;
  bool reported = false;
  bool undoShown = false;
  bool shuffleShown = true;
};

}  // namespace pelluna::Mahjong
