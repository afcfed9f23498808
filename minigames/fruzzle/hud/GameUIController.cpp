/*
 * Drives the panels and buttons around a level. Before a level it shows the goal, and afterwards
 * the result, with a delayed call that moves the game on when the panel has had its time. The
 * numbers come from the controller's puzzle, so that must be set up before a panel is shown.
 * Leaving clears the HUD and the level, and then ends the game.
 */
#include "minigames/fruzzle/hud/GameUIController.h"

#include "engine/ui/graphics/Label.h"
#include "minigames/common/InfoPanel.h"
#include "minigames/common/ScoreCounter.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/hud/PreLevelUI.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"

namespace pelluna::Fruzzle {

namespace {

String GoalText(LevelType type, int goal, int moves) {
  switch (type) {
    case LevelType::Dirts: return fmt::format("Pop {} pieces in {} moves", goal, moves);
    case LevelType::Items: return fmt::format("Collect {} jars in {} moves", goal, moves);
    // Points share the text below with any value that has no case.
    case LevelType::Points: break;
  }
  return fmt::format("Score {} points in {} moves", goal, moves);
}

}  // namespace

PELLUNA_COMPONENT(GameUIController);

void GameUIController::Describe(Type<GameUIController>& type) {
  using Self = GameUIController;
  type.Field("gameController", &Self::gameController).Field("levelConstructor", &Self::levelConstructor);
  type.Field("soundSheduler", &Self::soundSheduler).Field("soundState", &Self::soundState);
  type.Field("youWon", &Self::youWon).Field("levelPoints", &Self::levelPoints);
  type.Operation("SoundSwitcher", &Self::SoundSwitcher).Operation("OnGoToMainMenu", &Self::OnGoToMainMenu);
  type.Required("game", "goalKind", "goalBar", "moves", "lives", "scores", "level", "timer", "info", "levelFade",
                "leaveFade");
  type.Required("gameController", "levelConstructor", "soundSheduler", "soundState", "youWon", "levelPoints");
}

void GameUIController::OnEnable() {
  LevelHud::OnEnable();
  // Picture 0 stands for sound on and 1 for sound off, here and in the switcher.
  soundState->Show(soundSheduler->IsHeard() ? 0 : 1);
}

void GameUIController::SetLevelPoints(int points) {
  // Up to 100 the number is shown as a goal not yet begun: 100 gives "0/100", while 250 gives
  // "250".
  SetLevelPoints(fmt::format("{}{}", points <= 100 ? "0/" : "", points));
}

void GameUIController::SetLevelPoints(const String& text) { levelPoints->SetText(text); }

// Panels

// The goal panels are the panel's cards, in the order of the kinds of level.
PreLevelUI& GameUIController::ShowPanel(int levelID, LevelType type, const String& message) {
  // Levels count from 0 inside and from 1 on the panel. The card shown must carry a PreLevelUI, as
  // the result is used unchecked.
  return *info->Show(fmt::format("Level {}", levelID + 1), message, static_cast<int>(type)).GetComponent<PreLevelUI>();
}

void GameUIController::ShowInfoBeforeLevel(int levelID, LevelType type) {
  ShowPanel(levelID, type, GoalText(type, gameController->puzzle.maxPoints, gameController->puzzle.steps))
      .bird->SetActive(true);
  StartAfterPanel();
}

PreLevelUI& GameUIController::ShowResult(int levelID, LevelType type, const String& message) {
  for (const Cell cell : kAllCells) {
    if (const Weak<SceneObject> piece = gameController->ObjectAt(cell)) {
      // The marks stay hidden, because a berry makes its mark just once.
      if (const Weak<Berry> berry = piece->GetComponent<Berry>()) berry->HideBonusMark();
    }
  }
  PreLevelUI& panel = ShowPanel(levelID, type, message);
  info->HidePart(panel.levelElemet);
  return panel;
}

void GameUIController::ShowWinInfoAfterLevel(int levelID, LevelType type) {
  StopTimer();
  ShowResult(levelID, type, "Level Complete");
  // The panel comes first, then the bonus, which is added to the puzzle and written on that panel
  // as a detail.
  const int bonus = gameController->puzzle.AddMovesBonus();
  info->ShowDetail(fmt::format("Bonus + {}", bonus));
  CallAfter(panelSeconds, &GameUIController::EndLevel);
}

void GameUIController::ShowLoseUI(int levelID, LevelType type) {
  info->HidePart(ShowResult(levelID, type, "Out Of Moves").bird);
  // The loss names no bonus and shows no goal, so the panel ends below its message.
  info->GiveUpFoot();
  // The lives are read now, not when the delay ends. With 0 left the player goes to the main menu;
  // with 1 or more the level ends in the usual way.
  CallAfter(panelSeconds,
            gameController->puzzle.lives < 1 ? &GameUIController::OnGoToMainMenu : &GameUIController::EndLevel);
}

// Buttons

void GameUIController::SoundSwitcher() {
  // The state after the press, not before it.
  const bool on = !soundSheduler->IsHeard();
  if (on) {
    soundSheduler->HearAll();
  } else {
    soundSheduler->music = false;
  }
  soundState->Show(on ? 0 : 1);
  if (on) {
    // This just raises a flag. The theme starts in the controller's next update, by which time the
    // switches set below let it through.
    gameController->SetPlaySoundBoolToTrue();
    soundSheduler->musicSetting = soundSheduler->soundSetting = true;
  } else {
    // Also cancels the theme's pending repeat, which would otherwise start it again.
    gameController->SwitchedOffMusic();
  }
}

void GameUIController::OnGoToMainMenu() {
  // Refilled to 3 before leaving, so the lives lost in this play don't carry over.
  gameController->puzzle.lives = Constants::COUNT_OF_LIVES;
  Leave();
}

void GameUIController::Left() {
  youWon->SetActive(false);
  scores->Show(0, 0);
  // Must come before ExitGame, which deactivates this object; the check would then fail and the
  // level would not be destroyed.
  if (levelConstructor->Object()->IsActive()) levelConstructor->DestroyLevel();
  gameController->ExitGame();
}

}  // namespace pelluna::Fruzzle
