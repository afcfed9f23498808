#pragma once

#include "core/object/Event.h"
#include "minigames/common/InfoPanel.h"
#include "minigames/common/OneShown.h"
#include "minigames/common/PlayClock.h"
#include "minigames/common/ScoreCounter.h"
#include "minigames/common/ScreenFade.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/fruzzle/model/Level.h"
#include "protocol/components/BaseController.h"

namespace pelluna {
class Graphic;
class Image;
class Label;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class GameController;
class LevelConstructor;
class PreLevelUI;

/// What shows around the board: the counters, the clock, and the panel before and after a level.
class GameUIController : public BaseController {
 public:
  static void Describe(Type<GameUIController>& type);
  void OnEnable() override;

  void SetLevelTypeUI(LevelType type) { goalKind->Show(static_cast<int>(type)); }
  void SetLevelPoints(int points);
  void SetLevelPoints(const String& text);
  void SetMoves(int count);
  void SetLives(int count);
  void SetLevel(int number);
  void SetScores(int points);
  void FillSlider(int max, int current);
  void StartTimer() { timer->StartTimer(); }
  void StopTimer() { timer->StopTimer(); }

  void ShowInfoBeforeLevel(int levelID, LevelType type);
  /// Also adds the bonus for the moves that are left to the score.
  void ShowWinInfoAfterLevel(int levelID, LevelType type);
  void ShowLoseUI(int levelID, LevelType type);
  void HideInfoUI();
  /// Any of those three.
  bool IsPanelShowing() const;
  void ShowYouWon() { youWon->SetActive(true); }
  bool IsYouWonShowing() const { return youWon->IsActiveSelf(); }

  void SoundSwitcher();
  /// Fades out, and ends the game.
  void OnGoToMainMenu();

  /// When the screen has gone black after a win or a loss.
  Event<> levelEnded;

 private:
  PreLevelUI& PanelFor(LevelType type) const;
  PreLevelUI& ShowPanel(int levelID, LevelType type, const String& message);
  PreLevelUI& ShowResult(int levelID, LevelType type, const String& message);
  void InfoFaded();
  void Blackout();
  void LevelEnded();
  void GoToMainMenu();

  Weak<GameController> gameController;
  Weak<LevelConstructor> levelConstructor;
  Weak<SoundSheduler> soundSheduler;
  Weak<ScreenFade> blackoutMainMenu;
  /// The picture of the goal, by LevelType; the sound's on and off.
  Weak<OneShown> goalKind, soundState;
  Weak<SceneObject> youWon;
  /// Between levels.
  Weak<ScreenFade> blackout;
  Weak<Label> levelPoints, moves, lives, level;
  Weak<ScoreCounter> scores;
  Weak<PlayClock> timer;
  Weak<Image> fillPointsImage;
  Weak<PreLevelUI> pointsLevel, dirtsLevel, cupsLevel;
  /// "Level" and the goal before a level, and the result after it.
  Weak<InfoPanel> info;

  /// The panel that shows.
  Weak<PreLevelUI> preLevelUI;
  bool isGameOver = false;
};

}  // namespace pelluna::Fruzzle
