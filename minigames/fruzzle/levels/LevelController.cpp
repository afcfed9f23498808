/*
 * Runs the game from level to level on one index, levelID. Enabling the component builds the level
 * at that index; CheckWinGame then asks the puzzle for the outcome, and a win or a loss puts up a
 * panel. When levelEnded fires, ChangeLevel clears the board and builds the level the index now
 * names: the next one after a win, the same one after a loss. Disabling resets the index to 0, so
 * a chosen starting level has to be set before enabling.
 */
#include "minigames/fruzzle/levels/LevelController.h"

#include "core/diagnostics/Log.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/tutorial/Train.h"

namespace pelluna::Fruzzle {

namespace {

constexpr float kTutorialDelay = 4;
constexpr float kJingleSeconds = 4;

}  // namespace

PELLUNA_COMPONENT(LevelController);

void LevelController::Describe(Type<LevelController>& type) {
  using Self = LevelController;
  type.Field("logo", &Self::logo).Field("chooseLevelMenu", &Self::chooseLevelMenu).Field("backMenu", &Self::backMenu);
  type.Field("gameController", &Self::gameController).Field("levelConstructor", &Self::levelConstructor);
  type.Field("gameUIController", &Self::gameUIController).Field("soundSheduler", &Self::soundSheduler);
  type.Field("train", &Self::train).Operation("OnSkipButton", &Self::OnSkipButton);
  type.Required("logo", "chooseLevelMenu", "backMenu", "gameController", "levelConstructor", "gameUIController",
                "soundSheduler", "train");
}

void LevelController::OnEnable() {
  CreateLevel();
  // This step belongs to enabling alone; ChangeLevel repeats the other two for each later level.
  if (train->IsSwitchedOn()) train->InitiateTrains();
  CheckLevelForTrains();
}

void LevelController::Start() {
  // CheckWinGame calls the pet on a win or a loss, so Start has to run before the first result.
  arcadePet = Object()->AddComponent<ArcadePet>();
  gameUIController->levelEnded.Add(this, &LevelController::ChangeLevel);
}

void LevelController::Update() {
  // The settings take the place of the logo, so either of the two shows that the menus are still up.
  if (!logo->IsActiveSelf() && !chooseLevelMenu->IsActiveSelf()) return;
  // After this both tests above fail, so later frames return at once until one of the menus is
  // shown again.
  for (const Weak<SceneObject>& screen : {logo, backMenu, chooseLevelMenu}) screen->SetActive(false);
}

void LevelController::CreateLevel() {
  soundSheduler->PlaySound("start");
  levelConstructor->CreateLevel(levelID);
}

void LevelController::CheckLevelForTrains() {
  if (!train->IsSwitchedOn()) return;
  gameController->puzzle.trainIsActive = train->Teaches(levelID);
  if (!gameController->puzzle.trainIsActive) return;
  // The lesson is armed at once but starts only after the delay.
  train->ArmLesson();
  train->CallAfter(kTutorialDelay, &Train::StartTrain);
}

void LevelController::CheckWinGame() {
  // A straggler can bring the board to rest a second time, which must not cost a second life.
  if (gameUIController->IsPanelShowing()) return;
  switch (gameController->puzzle.Check()) {
    case Puzzle::Outcome::Won:
      // A level won in play takes the same path as the skip button; only the played win makes the
      // pet react.
      OnSkipButton();
      arcadePet->PetPositiveReaction();
      break;
    case Puzzle::Outcome::Lost: LevelLose(); break;
    case Puzzle::Outcome::Playing: break;
  }
}

void LevelController::OnSkipButton() {
  PlayJingle("victory");
  LevelWin();
}

void LevelController::LevelWin() {
  if (train->IsSwitchedOn() && train->HasStarted()) {
    train->StopTrain();
    Log::Debug("Остановить тренировку");
  }
  // Without this check, a second skip while the panel is up would raise levelID again and pass
  // over a level.
  if (gameUIController->IsPanelShowing()) return;
  gameUIController->ShowWinInfoAfterLevel(levelID, levelType);
  // Raised after the panel is filled: winning index 4 shows the result for 4 and leaves 5 for
  // ChangeLevel.
  ++levelID;
}

// levelID stays as it is, so ChangeLevel builds the same level again.
void LevelController::LevelLose() {
  gameUIController->SetLives(--gameController->puzzle.lives);
  PlayJingle("loss");
  gameUIController->ShowLoseUI(levelID, levelType);
  arcadePet->PetNegativeReaction();
  if (train->IsSwitchedOn()) train->Rewind(levelID);
  gameUIController->StopTimer();
}

/// The theme makes way for it.
void LevelController::PlayJingle(const String& sound) {
  soundSheduler->PlaySound(sound);
  gameController->SwitchedOffMusic();
  // The music flag is read when the jingle begins, not when the delay ends.
  if (soundSheduler->music) CallAfter(kJingleSeconds, &LevelController::SetPlayMusicToTrue);
}

void LevelController::SetPlayMusicToTrue() { gameController->SetPlaySoundBoolToTrue(); }

void LevelController::ChangeLevel() {
  levelConstructor->DestroyLevel();
  gameUIController->HideInfoUI();
  // Winning the last level leaves levelID equal to the count, which is no valid index, so the
  // closing screen appears instead of another build.
  if (levelID >= Constants::COUNT_OF_LEVELS) {
    gameUIController->ShowYouWon();
    return;
  }
  CreateLevel();
  CheckLevelForTrains();
}

}  // namespace pelluna::Fruzzle
