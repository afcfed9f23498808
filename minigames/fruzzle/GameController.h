#pragma once

#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/fruzzle/board/Chain.h"
#include "minigames/fruzzle/board/Settler.h"

namespace pelluna {
class AnimationClip;
class AudioClip;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class GameUIController;
class LevelConstructor;
class LevelController;
class PointHighlights;
class Train;

/// The berry chain puzzle: join three or more neighbours of one colour, and let go to pop them. This component owns
/// the board and the counters, and plays the moves. It is disabled while the menus are up.
class GameController : public GameView, public IScoreData, private Settler::Game {
 public:
  static void Describe(Type<GameController>& type);
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { SwitchedOffMusic(); }

  int GetScore(PlxOID) const override { return scores; }
  int GetLevel() const override { return LevelIndex(); }
  int GetExit() const override { return quitGame ? QUIT_GAME : LOSE_GAME; }
  int GetDifficulty() const override { return 0; }

  /// Forgets the move that was under way on the last board.
  void BeginLevel();
  /// Whether a chain can be drawn now.
  bool AcceptsInput() const;
  /// Reports the game, once.
  void ExitGame();
  bool IsGameOver() const { return isGameOver; }

  void SwitchedOffMusic();
  /// The theme starts over in the next frame.
  void SetPlaySoundBoolToTrue() { playSound = true; }

  Board board;

  /// The level's goal, and the progress toward it.
  int maxPoints = 0;
  int levelPoints = 0;
  /// Moves left.
  int steps = 0;
  int lives = Constants::COUNT_OF_LIVES;
  int scores = 0;
  /// Whether the level has bonuses.
  bool isBonus = false;
  /// Moves until a refill brings a cup, and the cups that refills have brought on this level.
  int countOfSplashes = 0;
  int countOfAddingItems = 0;
  /// Only the tutorial's chain is accepted.
  bool trainIsActive = false;
  bool quitGame = false;

 private:
  int LevelIndex() const override;
  Berries CreateRefill() override;
  void OnCupCollected() override { CountTowardGoal(); }
  void OnBoardAtRest() override;

  void PlayTheme();
  void FollowPointer();
  void Release();
  void Pop(Berries pieces);
  void CreateBonuses(const Berries& pieces);
  Berries ClearBonusLines(Berries& pieces);
  void RemoveBugsBeside(const Berries& pieces);
  void Score(const Berries& pieces);
  int ValueOf(const Berry& piece, int position) const;
  void ClearDirtUnder(const Berries& pieces);
  void CountTowardGoal();
  void MoveBerriesDown();
  std::optional<int> DrawCupColumn() const;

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
  float speed = 0;
  float pointMult = 0.1f;
  /// The length of chain that earns a bonus.
  int gameplayBonusAppear = 7;

  static constexpr int kMovesPerBonus = 5;

  Chain chain;
  Settler settler{board, *this};
  int bonusWaitTimer = kMovesPerBonus;
  /// False from a pop until the fall begins.
  bool canMatch = true;
  bool playSound = false;
  bool isGameOver = false;
};

}  // namespace pelluna::Fruzzle
