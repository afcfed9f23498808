#pragma once

#include <unordered_map>

#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/fruzzle/model/Puzzle.h"

namespace pelluna {
class AnimationClip;
class AudioClip;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class Dirt;
class GameUIController;
class LevelConstructor;
class LevelController;
class PointHighlights;
class Train;

/// The berry chain puzzle's view: it shows the rules of `puzzle`, feeds them the pointer, and plays the music. It is
/// disabled while the menus are up.
class GameController : public GameView, public IScoreData, private PuzzleEvents {
 public:
  static void Describe(Type<GameController>& type);
  /// The rules draw from the seed of the play, which the two players of a game for two share.
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { SwitchedOffMusic(); }

  int GetScore(PlxOID) const override;
  int GetLevel() const override;
  int GetExit() const override { return quitGame ? QUIT_GAME : LOSE_GAME; }
  int GetDifficulty() const override { return 0; }

  /// Whether a chain can be drawn now.
  bool AcceptsInput() const;
  /// Reports the game, once.
  void ExitGame();
  bool IsGameOver() const { return isGameOver; }
  /// Takes the HUD away, a second after the game has ended.
  void ShowGameOver();

  void SwitchedOffMusic();
  /// The theme starts over in the next frame.
  void SetPlaySoundBoolToTrue() { playSound = true; }

  /// What shows a piece, or a dirt tile.
  Weak<SceneObject> ObjectAt(Cell cell) const;
  Weak<Dirt> DirtAt(Cell cell) const { return dirts[cell]; }

  Puzzle puzzle{*this};
  bool quitGame = false;

 private:
  void OnPieceAdded(const Ref<Piece>& piece) override;
  void OnPiecePopped(const Ref<Piece>& piece, bool byBonus) override;
  void OnPieceRemoved(const Ref<Piece>& piece) override;
  void OnDirtAdded(Cell cell) override;
  void OnDirtCleared(Cell cell) override;
  void OnDirtRemoved(Cell cell) override;
  void OnSound(std::string_view name) override;
  void OnScored(const std::vector<Scored>& scored) override;
  void OnMovesChanged() override;
  void OnScoreChanged() override;
  void OnGoalChanged(bool counted) override;
  void OnBoardAtRest() override;

  void PlayTheme();
  void FollowPointer();
  void Release();

  Weak<SceneObject> levelInfoUI;
  Weak<Train> train;
  Ref<AudioClip> theme;
  Weak<SoundSheduler> soundSheduler;
  Weak<GameUIController> gameUIController;
  Weak<LevelController> levelController;
  Weak<LevelConstructor> levelConstructor;
  Weak<PointHighlights> pointHighlights;
  Weak<SceneObject> menu;
  /// Their lengths are the wait before the fall, so they must outlast the berries' own splashes.
  Ref<AnimationClip> splash;
  Ref<AnimationClip> bonusSplash;
  float scaler = kCellPitch;
  /// Given to the rules when the game is created.
  float speed = 0;
  float pointMult = 0.1f;
  int gameplayBonusAppear = 7;

  std::unordered_map<const Piece*, Weak<SceneObject>> objects;
  Grid<Weak<Dirt>> dirts;
  bool playSound = false;
  bool isGameOver = false;
};

}  // namespace pelluna::Fruzzle
