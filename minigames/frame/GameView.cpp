#include "minigames/frame/GameView.h"

#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Time.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/QuestHost.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/quests/timed/TimedEventListController.h"

namespace pelluna {

PELLUNA_COMPONENT(GameView);

void GameView::Describe(Type<GameView>& type) { type.Operation("LeaveGame", &GameView::LeaveGame); }

namespace {

/// The engine's settings that a game may change for itself, as the world had them before the game came.
struct WorldSettings {
  Vector3 gravity;
  Vector2 gravity2D;
  float timeScale = 1, physicsStep = Time::kDefaultPhysicsStep, listenerVolume = 1;
  bool debrisIgnoresDebris = false;

  static WorldSettings Now() {
    return {
        Physics::Gravity(),   Physics2D::Gravity(),         Time::Scale(),
        Time::PhysicsDelta(), AudioMixer::ListenerVolume(), Physics::AreLayersIgnored(Layer::kDebris, Layer::kDebris)};
  }
  void PutBack() const {
    Physics::SetGravity(gravity);
    Physics2D::SetGravity(gravity2D);
    Time::SetScale(timeScale);
    Time::SetPhysicsDelta(physicsStep);
    AudioMixer::SetListenerVolume(listenerVolume);
    Physics::IgnoreLayers(Layer::kDebris, Layer::kDebris, debrisIgnoresDebris);
  }
};

// A replay brings the next view before the last one goes: the world is the one from before the first.
int viewsHoldingWorld = 0;
WorldSettings worldBeforeGames;

}  // namespace

GameView::GameView() : holdsWorld(true) {
  if (viewsHoldingWorld++ == 0) worldBeforeGames = WorldSettings::Now();
}

GameView::~GameView() { LetGoOfWorld(); }

void GameView::LetGoOfWorld() {
  if (!std::exchange(holdsWorld, false)) return;
  if (--viewsHoldingWorld == 0) worldBeforeGames.PutBack();
}

void GameView::Initialize(const Ref<GameStartUpData>& data) {
  startUpData = data;
  if (!host) host = New<QuestHost>(data, this);
  EnableThoughts(false);
}

void GameView::OnDestroy() {
  EnableThoughts(true);
  LetGoOfWorld();
}

void GameView::EnableThoughts(bool enable) {
  if (!allowDisableEvents) return;
  // The loader starts the game before the HUD's portrait has made its pet.
  PortraitAvatarController::EnableThoughtNotificationOfNewPets(enable);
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
  // The end screen runs at normal time and gravity, whatever the game or the world had; the world's own settings come
  // back when the last view goes.
  Time::SetScale(1);
  Physics::SetGravity(Physics::kDefaultGravity);
  const auto endState = New<GameEndStateObject>();
  endState->gameData = data;
  endState->initialData = startUpData;
  endState->awards = co_await host->Report(data).Fail(this, &GameView::OnReportFailed);
  co_return endState;
}

void GameView::ShowEndScreenOf(Ref<GameEndStateObject> endState) {
  if (std::exchange(gameFinished, true) || !host) return;
  Time::SetScale(1);
  Physics::SetGravity(Physics::kDefaultGravity);
  ShowEndScreen(std::move(endState));
}

void GameView::ShowEndScreen(Ref<GameEndStateObject> endState) {
  if (!IsDestroyed()) host->ShowEndScreen(endState);
}

void GameView::OnReportFailed() {
  if (!IsDestroyed()) host->ReportFailed();
}

}  // namespace pelluna
