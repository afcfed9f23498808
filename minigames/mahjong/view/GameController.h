#pragma once

#include <map>
#include <string>
#include <vector>

#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/mahjong/model/Game.h"

namespace pelluna {
class ArcadePet;
class Label;
class LevelHud;
class ScreenSwitcher;
class Sprite;
class Template;
}  // namespace pelluna

namespace pelluna::Mahjong {

/// The mahjong game's view: it stacks the board's tiles as rounded blocks on their floors in the world, passes the
/// presses that the camera's ray brings to a tile and the menu's buttons to `game`, shows its counters and dialogs, and
/// reports the game's record when it ends.
class GameController : public GameView, public IScoreData, private GameEvents {
 public:
  static void Describe(Type<GameController>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void Start() override;
  void Update() override;
  /// The frame puts the world's gravity and layers back, however the scene is left.
  void OnDestroy() override { GameView::OnDestroy(); }

  void StartGame(const std::string& mode);
  void SelectClassicMode() { StartGame(kModeClassic); }
  void SelectQuickMode() { StartGame(kModeQuick); }
  void SelectTargetMode() { StartGame(kModeTarget); }
  void ShuffleTile() { game.ShuffleTile(); }
  void UndoTile() { game.UndoTile(); }
  /// The close button: the game ends at once.
  void QuitGame() { game.GameOver(); }
  /// The hint switch of the in-game menu; the choice holds for the levels that follow.
  void HintToggleChanged(bool on) { game.board.enableHint = on; }
  /// A click on the tile shown by `object`.
  void ClickTile(const SceneObject& object);
  /// The scene object that shows a tile, or none once it is gone.
  Weak<SceneObject> TileOf(const Piece& piece) const;

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return game.Record().level; }
  int GetExit() const override { return game.Record().GetExit(); }
  int GetDifficulty() const override { return game.Record().GetDifficulty(); }

  Game game{*this};

 private:
  void SetTimer(int minutes, int seconds) override;
  void UpdateTopPanelInfo(int level, int score, int tiles) override;
  void ShowLevelComplete(int points) override;
  void HideLevelComplete() override;
  void UndoVisible(bool on) override { Show(undoButton, on); }
  void ShuffleVisible(bool on) override { Show(shuffleButton, on); }
  void ToggleAutoShuffle(bool on) override { Show(autoShuffling, on); }
  void ToggleNoMoreMoves(bool on) override { Show(noMoreMoves, on); }
  void ToggleOutOfTime(bool on) override { Show(outOfTime, on); }
  void Pet(Reaction reaction) override;
  void StopMusic() override;
  void GameOver(const Variable& record) override;

  void Built(Board& board) override;
  void PlayMusic() override;
  void PlaySelect() override { Play("sound3"); }
  void PlayBlock() override { Play("sound5"); }
  void PlayShuffle() override { Play("sound2"); }
  void PlayUndo() override { Play("sound6"); }
  void PlayDestroy(const std::string& kind) override { Play(kind == kRewTile ? "tileRemoved" : "classRemoved"); }
  void Dealt() override;
  /// The pair bursts into its parts, which fall into the table; the board keeps it a moment longer, for an undo.
  void Burst(Piece& p) override;
  void Expired(Piece& p) override;
  void Reformed(Piece& p) override;
  void Destroyed(Piece& p) override { ShowTile(p); }
  void ShowHint(Piece& a, Piece& b) override;
  void ShowPoints(const Piece& at, int points) override;
  void MarkersChanged(Piece& p) override { ShowTile(p); }

  void ShowTile(const Piece& piece);
  /// Whether presses reach the tile: not while its parts fly.
  void Pressable(const Weak<SceneObject>& object, bool on);
  static void RestoreGravity();
  void Play(const char* name);
  static void Show(const Weak<SceneObject>& object, bool on);

  /// Shows one menu at a time: the start, mode, instruction and in-game menus.
  Weak<ScreenSwitcher> menus;
  Weak<ArcadePet> arcadePet;
  /// `tiles` is the board in the world, with one object for each floor of tiles; the camera moves to each layout.
  std::vector<Weak<SceneObject>> floors;
  Weak<SceneObject> camera;
  Weak<SceneObject> tiles, undoButton, shuffleButton, noMoreMoves, outOfTime, autoShuffling, levelComplete;
  Weak<Label> timerText, tileText;
  /// The level, and the score with its cash.
  Weak<LevelHud> hud;
  /// The frames that mark the hinted pair.
  Weak<SceneObject> hintA, hintB;
  Weak<SoundSheduler> sounds;
  Ref<Template> tile;
  Ref<Template> pointsLabel;
  /// The face pictures, by face number.
  std::vector<Ref<Sprite>> faces;
  std::map<const Piece*, Weak<SceneObject>> shown;
  /// The seconds of the last time warning.
  int lastSS = -1;
  std::map<const SceneObject*, Piece*> pieceOf;
};

}  // namespace pelluna::Mahjong
