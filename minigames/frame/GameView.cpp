#include "minigames/frame/GameView.h"

#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/physics/Physics.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/QuestHost.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/quests/timed/TimedEventListController.h"

namespace pelluna {

PELLUNA_COMPONENT(GameView);

void GameView::Initialize(const Ref<GameStartUpData>& data) {
  startUpData = data;
  if (!host) host = New<QuestHost>(data, this);
  EnableThoughts(false);
}

void GameView::OnDestroy() { EnableThoughts(true); }

void GameView::EnableThoughts(bool enable) {
  if (!allowDisableEvents) return;
  if (const auto portrait = FindInScene<PortraitAvatarController>()) portrait->EnableThoughtNotification(enable);
  if (const auto events = SingletonRegistry::Lookup<TimedEventListController>()) events->EnableTimedEvents(enable);
}

int GameView::CalculateCashForPoints(int score) const { return host ? host->CashForPoints(score) : 0; }

void GameView::ShowGameOverScreen(const Ref<IScoreData>& data) {
  // A game that was opened by itself has nobody to report to.
  if (std::exchange(gameFinished, true) || !host) return;
  Report(data).Done(this, &GameView::ShowEndScreen);
}

Promise<Ref<GameEndStateObject>> GameView::GameOverWithoutScreen(Ref<IScoreData> data) {
  if (std::exchange(gameFinished, true) || !host) co_return New<GameEndStateObject>();
  const Ref<GameEndStateObject> endState = co_await Report(data);
  if (!IsDestroyed()) host->ReturnToWorld();
  co_return endState;
}

Promise<Ref<GameEndStateObject>> GameView::Report(Ref<IScoreData> data) {
  Time::SetScale(1);
  Physics::SetGravity(Physics::kDefaultGravity);
  const auto endState = New<GameEndStateObject>();
  endState->gameData = data;
  endState->initialData = startUpData;
  endState->awards = co_await host->Report(data).Fail(this, &GameView::OnReportFailed);
  co_return endState;
}

void GameView::ShowEndScreen(Ref<GameEndStateObject> endState) {
  if (!IsDestroyed()) host->ShowEndScreen(endState);
}

void GameView::OnReportFailed() {
  if (!IsDestroyed()) host->ReportFailed();
}

}  // namespace pelluna
