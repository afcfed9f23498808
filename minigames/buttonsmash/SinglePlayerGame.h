#pragma once

#include "minigames/buttonsmash/rules/SoloRun.h"
#include "minigames/frame/GameView.h"

namespace pelluna {
class Label;
}

namespace pelluna::ButtonSmash {

class ButtonGameController;

/// The single-player game: three levels of three presses. It is a view of its own, so its object starts inactive
/// and the frame initialises only the game's controller, which hands the start-up data on.
class SinglePlayerGame : public GameView, public IScoreData {
 public:
  static void Describe(Type<SinglePlayerGame>& type);
  void OnCreate() override;

  void TakeStartUpData(const Ref<GameStartUpData>& data, const Weak<ButtonGameController>& controller);
  void UpdateTopBar();
  void ButtonClicked();
  void NextLevel();
  /// Reports the finished game, whose counters have started over.
  void GameComplete(int finalScore);
  void GameLost() { endFlag = 2; }
  void GameQuit() { endFlag = 0; }

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return 0; }
  int GetExit() const override { return 0; }
  int GetDifficulty() const override { return 0; }

  const SoloRun& Run() const { return run; }
  int EndFlag() const { return endFlag; }

 private:
  void Reset();

  Weak<Label> clicksField, scoreField, levelField;
  Weak<SceneObject> gameScreen, scoreBar;
  Weak<ButtonGameController> gameController;
  SoloRun run;
  int endFlag = 0;
};

}  // namespace pelluna::ButtonSmash
