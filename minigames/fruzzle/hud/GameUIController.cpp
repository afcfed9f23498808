#include "minigames/fruzzle/hud/GameUIController.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/hud/PreLevelUI.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"

namespace pelluna::Fruzzle {

namespace {

constexpr float kPanelSeconds = 3;

void ShowInfo(Label& info, bool shown) {
  info.Object()->Parent()->SetActive(shown);
  info.Object()->SetActive(shown);
}

String GoalText(LevelType type, int goal, int moves) {
  switch (type) {
    case LevelType::Dirts: return fmt::format("Pop {} pieces in {} moves", goal, moves);
    case LevelType::Items: return fmt::format("Collect {} jars in {} moves", goal, moves);
    case LevelType::Points: break;
  }
  return fmt::format("Score {} points in {} moves", goal, moves);
}

}  // namespace

PELLUNA_COMPONENT(GameUIController);

void GameUIController::Describe(Type<GameUIController>& type) {
  using Self = GameUIController;
  type.Field("gameController", &Self::gameController)
      .Required()
      .Field("levelConstructor", &Self::levelConstructor)
      .Required();
  type.Field("soundSheduler", &Self::soundSheduler)
      .Required()
      .Field("blackoutMainMenu", &Self::blackoutMainMenu)
      .Required();
  type.Field("barriesType", &Self::barriesType)
      .Required()
      .Field("dirtsType", &Self::dirtsType)
      .Required()
      .Field("cupsType", &Self::cupsType)
      .Required();
  type.Field("soundOn", &Self::soundOn)
      .Required()
      .Field("soundOff", &Self::soundOff)
      .Required()
      .Field("youWon", &Self::youWon)
      .Required();
  type.Field("blackout", &Self::blackout).Required().Field("fillPointsImage", &Self::fillPointsImage).Required();
  type.Field("levelPoints", &Self::levelPoints)
      .Required()
      .Field("moves", &Self::moves)
      .Required()
      .Field("lives", &Self::lives)
      .Required();
  type.Field("scores", &Self::scores)
      .Required()
      .Field("scoresSidePanel", &Self::scoresSidePanel)
      .Required()
      .Field("pibbCash", &Self::pibbCash)
      .Required();
  type.Field("level", &Self::level)
      .Required()
      .Field("timer", &Self::timer)
      .Required()
      .Field("transparentTime", &Self::transparentTime);
  type.Field("pointsLevel", &Self::pointsLevel)
      .Required()
      .Field("dirtsLevel", &Self::dirtsLevel)
      .Required()
      .Field("cupsLevel", &Self::cupsLevel)
      .Required();
  type.Field("levelNumber", &Self::levelNumber)
      .Required()
      .Field("levelInfo_1", &Self::levelInfo1)
      .Required()
      .Field("levelInfo_2", &Self::levelInfo2)
      .Required();
  type.Operation("SoundSwitcher", &Self::SoundSwitcher).Operation("OnGoToMainMenu", &Self::OnGoToMainMenu);
}

void GameUIController::OnEnable() { timer->Reset(); }

void GameUIController::Update() {
  if (!isGameOver && transparentInfo) StepInfoFade();
}

// Counters

void GameUIController::SetLevelTypeUI(LevelType type) {
  barriesType->SetActive(type == LevelType::Points);
  cupsType->SetActive(type == LevelType::Items);
  dirtsType->SetActive(type == LevelType::Dirts);
}

void GameUIController::SetLevelPoints(int points) {
  SetLevelPoints(fmt::format("{}{}", points <= 100 ? "0/" : "", points));
}

void GameUIController::SetLevelPoints(const String& text) { levelPoints->SetText(text); }

void GameUIController::SetMoves(int count) { moves->SetText(count); }

void GameUIController::SetLives(int count) { lives->SetText(count); }

void GameUIController::SetLevel(int number) { level->SetText(fmt::format("Level {}", number)); }

void GameUIController::SetScores(int points) {
  scores->SetText(points);
  pibbCash->SetText(gameController->CalculateCashForPoints(points));
  scoresSidePanel->SetText(fmt::format("Score {}", points));
}

void GameUIController::FillSlider(int max, int current) {
  fillPointsImage->SetFill(static_cast<float>(current) / static_cast<float>(max));
}

// Panels

PreLevelUI& GameUIController::PanelFor(LevelType type) const {
  return *(type == LevelType::Dirts ? dirtsLevel : type == LevelType::Items ? cupsLevel : pointsLevel);
}

bool GameUIController::IsPanelShowing() const { return levelNumber->Object()->IsActiveSelf(); }

PreLevelUI& GameUIController::ShowPanel(int levelID, LevelType type, const String& message) {
  levelNumber->Object()->SetActive(true);
  levelNumber->SetText(fmt::format("Level {}", levelID + 1));
  ShowInfo(*levelInfo1, true);
  levelInfo1->SetText(message);
  preLevelUI = &PanelFor(type);
  preLevelUI->Object()->SetActive(true);
  return *preLevelUI;
}

void GameUIController::ShowInfoBeforeLevel(int levelID, LevelType type) {
  ShowPanel(levelID, type, GoalText(type, gameController->puzzle.maxPoints, gameController->puzzle.steps))
      .bird->SetActive(true);
  CallAfter(kPanelSeconds, [this] { transparentInfo = true; });
}

PreLevelUI& GameUIController::ShowResult(int levelID, LevelType type, const String& message) {
  for (const Cell cell : kAllCells) {
    if (const Weak<SceneObject> piece = gameController->ObjectAt(cell)) {
      if (const Weak<Berry> berry = piece->GetComponent<Berry>()) berry->HideBonusMark();
    }
  }
  PreLevelUI& panel = ShowPanel(levelID, type, message);
  panel.levelElemet->SetActive(false);
  return panel;
}

void GameUIController::ShowWinInfoAfterLevel(int levelID, LevelType type) {
  StopTimer();
  ShowResult(levelID, type, "Level Complete");
  const int bonus = gameController->puzzle.AddMovesBonus();
  ShowInfo(*levelInfo2, true);
  levelInfo2->SetText(fmt::format("Bonus + {}", bonus));
  CallAfter(kPanelSeconds, &GameUIController::Blackout);
}

void GameUIController::ShowLoseUI(int levelID, LevelType type) {
  ShowResult(levelID, type, "Out Of Moves").bird->SetActive(false);
  CallAfter(kPanelSeconds,
            gameController->puzzle.lives < 1 ? &GameUIController::OnGoToMainMenu : &GameUIController::Blackout);
}

void GameUIController::HideInfoUI() {
  if (const Weak<PreLevelUI> panel = std::exchange(preLevelUI, nullptr)) {
    panel->levelElemet->SetActive(true);
    panel->bird->SetActive(true);
    panel->Object()->SetActive(false);
  }
  levelNumber->Object()->SetActive(false);
  ShowInfo(*levelInfo1, false);
  ShowInfo(*levelInfo2, false);
}

void GameUIController::StepInfoFade() {
  const float alpha = levelNumber->Alpha() - Time::Delta() / transparentTime;
  SetInfoAlpha(alpha > 0 ? alpha : 1);
  if (alpha > 0) return;
  HideInfoUI();
  transparentInfo = false;
  StartTimer();
}

void GameUIController::SetInfoAlpha(float alpha) {
  if (preLevelUI) {
    for (const Weak<Graphic>& image : preLevelUI->images) image->SetAlpha(alpha);
  }
  levelInfo1->Object()->Parent()->GetComponent<Graphic>()->SetAlpha(alpha);
  levelNumber->SetAlpha(alpha);
  levelInfo1->SetColor(levelNumber->GetColor());
}

void GameUIController::Blackout() { blackout->StartBlackout({this, &GameUIController::LevelEnded}); }

void GameUIController::LevelEnded() {
  if (!isGameOver) levelEnded.Raise();
}

// Buttons

void GameUIController::SoundSwitcher() {
  const bool on = soundSheduler->music = !soundSheduler->music;
  soundOn->SetActive(on);
  soundOff->SetActive(!on);
  if (on) {
    gameController->SetPlaySoundBoolToTrue();
    soundSheduler->musicSetting = soundSheduler->soundSetting = true;
  } else {
    gameController->SwitchedOffMusic();
  }
}

void GameUIController::OnGoToMainMenu() {
  blackoutMainMenu->isGameOver = isGameOver = true;
  gameController->puzzle.lives = Constants::COUNT_OF_LIVES;
  blackoutMainMenu->StartBlackout({this, &GameUIController::GoToMainMenu});
  StopTimer();
}

void GameUIController::GoToMainMenu() {
  youWon->SetActive(false);
  for (const Weak<Label>& counter : {scores, scoresSidePanel, pibbCash}) counter->SetText(0);
  if (levelConstructor->Object()->IsActive()) levelConstructor->DestroyLevel();
  gameController->ExitGame();
}

}  // namespace pelluna::Fruzzle
