#include "minigames/frame/GameView.h"

#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/GameStartUpData.h"
#include "minigames/frame/endscreens/MinigameEndScreen.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/homes/placement/ExitLocationController.h"
#include "world/quests/timed/TimedEventListController.h"

namespace pelluna {

PELLUNA_COMPONENT(GameView);

void GameView::Initialize(const Ref<GameStartUpData>& data) {
  startUpData = data;
  EnableThoughts(false);
}

void GameView::OnDestroy() { EnableThoughts(true); }

void GameView::EnableThoughts(bool enable) {
  if (!allowDisableEvents) return;
  if (const auto portrait = FindInScene<PortraitAvatarController>()) portrait->EnableThoughtNotification(enable);
  if (const auto events = SingletonRegistry::Lookup<TimedEventListController>()) events->EnableTimedEvents(enable);
}

int GameView::CalculateCashForPoints(int score) const {
  return startUpData && startUpData->questController ? startUpData->questController->CalculateCashForPoints(score) : 0;
}

void GameView::ShowGameOverScreen(const Ref<IScoreData>& data) {
  // A game that was opened by itself, as in a test, has nobody to report to.
  if (std::exchange(gameFinished, true) || !startUpData) return;
  Report(data).Done(this, &GameView::ShowEndScreen);
}

Promise<Ref<GameEndStateObject>> GameView::GameOverWithoutScreen(Ref<IScoreData> data) {
  if (std::exchange(gameFinished, true)) co_return New<GameEndStateObject>();
  const Ref<GameEndStateObject> endState = co_await Report(data);
  if (const auto exit = FindInScene<ExitLocationController>()) startUpData->ReturnThrough(*exit);
  co_return endState;
}

Promise<Ref<GameEndStateObject>> GameView::Report(Ref<IScoreData> data) {
  Time::SetScale(1);
  Physics::SetGravity(Physics::kDefaultGravity);
  const auto endState = New<GameEndStateObject>();
  endState->gameData = data;
  endState->initialData = startUpData;
  endState->awards = co_await startUpData->questController->GameFinished(data).Fail(this, &GameView::OnReportFailed);
  co_return endState;
}

void GameView::ShowEndScreen(Ref<GameEndStateObject> endState) {
  if (IsDestroyed()) return;
  const Weak<SceneObject> canvas = SceneObject::Find("Canvas");
  if (const auto scaling = canvas->GetComponent<Canvas>()) scaling->SetMatch(0.5f);
  const bool isMultiplayer = startUpData->questController->GetQuest()->isMultiplayer;
  const auto screen =
      Resources::Load<Template>(isMultiplayer ? "UI/Controls/Arcade/MultiplayerGameOver" : "UI/Controls/GameOver");
  Instantiate(screen, canvas)->GetComponent<MinigameEndScreen>()->SetData(endState);
}

void GameView::OnReportFailed() {
  if (IsDestroyed()) return;
  SystemMessageManager::Tell("Oops", "Your score could not be saved.",
                             {this, [this] {
                                if (!IsDestroyed())
                                  startUpData->ReturnThrough(*Object()->GetOrAddComponent<ExitLocationController>());
                              }});
}

}  // namespace pelluna
