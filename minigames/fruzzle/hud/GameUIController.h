#pragma once

#include "minigames/common/LevelHud.h"
#include "minigames/common/OneShown.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/fruzzle/model/Level.h"

namespace pelluna {
class Label;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class GameController;
class LevelConstructor;
class PreLevelUI;

/// What shows around the board: the counters, the clock, and the panel before and after a level.
class GameUIController : public LevelHud {
 public:
  static void Describe(Type<GameUIController>& type);
  /// The sound switch shows whether the game is heard, which another game's stored switch may have kept it from.
  void OnEnable() override;

  void SetLevelTypeUI(LevelType type) { SetGoalKind(static_cast<int>(type)); }
  void SetLevelPoints(int points);
  void SetLevelPoints(const String& text);

  void ShowInfoBeforeLevel(int levelID, LevelType type);
  /// Also adds the bonus for the moves that are left to the score.
  void ShowWinInfoAfterLevel(int levelID, LevelType type);
  void ShowLoseUI(int levelID, LevelType type);
  /// The panel brings back the parts of its card that a result hid.
  void HideInfoUI() { HidePanel(); }
  void ShowYouWon() { youWon->SetActive(true); }
  bool IsYouWonShowing() const { return youWon->IsActiveSelf(); }

  void SoundSwitcher();
  /// Fades out, and ends the game.
  void OnGoToMainMenu();

 private:
  PreLevelUI& ShowPanel(int levelID, LevelType type, const String& message);
  PreLevelUI& ShowResult(int levelID, LevelType type, const String& message);
  void Left() override;

  Weak<GameController> gameController;
  Weak<LevelConstructor> levelConstructor;
  Weak<SoundSheduler> soundSheduler;
  /// The sound's on and off.
  Weak<OneShown> soundState;
  Weak<SceneObject> youWon;
  Weak<Label> levelPoints;
};

}  // namespace pelluna::Fruzzle
