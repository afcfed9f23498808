/*
 * Shows a SoloRun on screen and hands its result to the controller. A press goes through
 * ButtonClicked to the run; when the run answers with a final score, GameComplete hides the play
 * area and passes that score on. By then the run has already started over, so the score travels as
 * a value of its own and is not read back from the run.
 */
#include "minigames/buttonsmash/SinglePlayerGame.h"

#include "engine/ui/graphics/Label.h"
#include "minigames/buttonsmash/ButtonGameController.h"
#include "protocol/model/PlxOID.h"
#include "world/quests/games/GameStartUpData.h"

namespace pelluna::ButtonSmash {
namespace {

/// The score of a finished game, which stays as it was while the counters start over.
struct FinalScore final : Counted, IScoreData {
  explicit FinalScore(int score) : score(score) {}
  int GetScore(PlxOID) const override { return score; }
  int GetLevel() const override { return 0; }
  int GetExit() const override { return 0; }
  int GetDifficulty() const override { return 0; }
  int score;
};

}  // namespace

PELLUNA_COMPONENT(SinglePlayerGame);

void SinglePlayerGame::Describe(Type<SinglePlayerGame>& type) {
  type.Field("clicksField", &SinglePlayerGame::clicksField).Field("scoreField", &SinglePlayerGame::scoreField);
  type.Field("levelField", &SinglePlayerGame::levelField).Field("gameScreen", &SinglePlayerGame::gameScreen);
  type.Field("scoreBar", &SinglePlayerGame::scoreBar).Field("gameController", &SinglePlayerGame::gameController);
  type.Operation("ButtonClicked", &SinglePlayerGame::ButtonClicked)
      .Operation("NextLevel", &SinglePlayerGame::NextLevel);
  type.Operation("GameLost", &SinglePlayerGame::GameLost).Operation("GameQuit", &SinglePlayerGame::GameQuit);
}

void SinglePlayerGame::OnCreate() { Reset(); }

void SinglePlayerGame::TakeStartUpData(const Ref<GameStartUpData>& data, const Weak<ButtonGameController>& controller) {
  startUpData = data;
  // A controller bound by the scene wins; the one handed in only fills a gap.
  if (!gameController) gameController = controller;
}

void SinglePlayerGame::Reset() {
  endFlag = 0;
  run.Reset();
  UpdateTopBar();
}

void SinglePlayerGame::UpdateTopBar() {
  if (clicksField) clicksField->SetText(run.ClicksLeft());
  if (scoreField) scoreField->SetText(run.Score());
  if (levelField) levelField->SetText(run.Level());
}

void SinglePlayerGame::ButtonClicked() {
  // The ninth press brings the score to 900: 3 x 50 + 3 x 100 + 3 x 150. The bar is refreshed
  // after it too, and then shows the restarted counters: 3 presses, score 0, level 2.
  if (const auto finalScore = run.Press()) GameComplete(*finalScore);
  UpdateTopBar();
}

void SinglePlayerGame::NextLevel() {
  if (const auto finalScore = run.NextLevel()) GameComplete(*finalScore);
}

void SinglePlayerGame::GameComplete(int finalScore) {
  if (gameScreen) gameScreen->SetActive(false);
  if (scoreBar) scoreBar->SetActive(false);
  // The controller is the game's one view, which reports the play and shows the end screen; that screen counts
  // the play off the replays.
  if (gameController) gameController->ShowGameOverScreen(New<FinalScore>(finalScore));
  // 0 while playing or after quitting, 1 once completed, 2 when lost.
  endFlag = 1;
}

int SinglePlayerGame::GetScore(PlxOID) const { return run.Score(); }

}  // namespace pelluna::ButtonSmash
