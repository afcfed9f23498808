/*
 * Drives a play from the loading screen to the end report, with the rules and counters kept in
 * `run` and the scene's parts told what to do. Setup makes the character and links the parts, then
 * the configuration supplies the levels and the first one is built. Falls and finishes start a
 * delayed call, which starts a screen fade, whose callback at black resets the level, builds the
 * next or ends the game. Endings meet in AfterEnd, which reports once.
 */
#include "minigames/adventure/GameController.h"

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/diagnostics/Log.h"
#include "engine/input/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "minigames/adventure/FollowTarget.h"
#include "minigames/adventure/GameUIController.h"
#include "minigames/adventure/InputController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/common/SoundSheduler.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(GameController);

void GameController::Describe(Type<GameController>& type) {
  using Self = GameController;
  type.Field("levelBuilder", &Self::m_levelBuilder).Field("playerPrefab", &Self::m_playerPrefab);
  type.Field("soundSheduler", &Self::m_soundScheduler).Field("camera", &Self::m_camera);
  type.Operation("StartGame", &Self::StartGame).Operation("QuitGame", &Self::QuitGame);
  type.Required("levelBuilder", "playerPrefab", "camera");
}

void GameController::Initialize(const Ref<GameStartUpData>& data) {
  // Seeding comes before any level is built, so the same seed gives the same sequence of draws
  // from the start.
  GameView::Initialize(data);
  // Every play draws its own course of weather and bees; a journey fixes it through the play's seed.
  if (HasHost()) run.chance.Seed(Host().Seed());
}

void GameController::OnCreate() {
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished,
                                         {this, &GameController::LoadDone});
  m_input = GetComponent<InputController>();
  m_ui = GetComponent<GameUIController>();
  if (m_camera) m_camFollow = m_camera->Object()->GetComponent<FollowTarget>();
  // The frame puts the world's step back when the game goes.
  Time::SetPhysicsDelta(0.015f);
  // The logic stands still while the loading screen is up and no level has been built.
  run.isGameLogicPaused = true;
}

void GameController::Start() { SetUp(); }

void GameController::SetUp() {
  // Both Start and LoadDone come here, in whichever order they happen, and the flag lets just the
  // first one create a character.
  if (std::exchange(setUp, true)) return;
  const Weak<SceneObject> character = Instantiate(m_playerPrefab, Vector3{}, Quaternion{});
  character->SetName("Pinsel");
  m_player = character->GetComponent<PinselController>();
  // The character must exist and know the game before the input, the camera and the level builder
  // work with it.
  m_player->Initialize(*this);
  m_levelBuilder->Initialize(*this);
  if (m_input) m_input->targetController = m_player;
  if (m_camFollow) m_camFollow->SetTarget(character);
  m_resolution = Screen::Size();
  if (m_ui) m_ui->Initialize(*this);
  // Called once by hand, because Update reacts only to a size that differs from the one stored
  // above.
  OnScreenSizeChanged();
}

void GameController::OnDestroy() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  GameView::OnDestroy();
}

void GameController::LoadDone(bool) {
  // The listener is removed at the first notice, so a later loading screen does not request the
  // configuration again.
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  SetUp();
  if (!HasHost()) return EndGame(Adventure::QUIT_GAME);
  // A game whose configuration is missing, unreadable or not a level list ends at once rather than wait for ever.
  Host()
      .Configuration()
      .Done(this,
            [this](const String& text) {
              run.SetLevels(LevelsData::FromJson(text.Str()));
              if (!run.HasLevels()) Log::Warning("The adventure's configuration is not a level list");
              StartGame();
            })
      .Fail(this, [this](const Reason&) {
        Log::Warning("The adventure has no configuration");
        EndGame(Adventure::QUIT_GAME);
      });
}

void GameController::StartGame() {
  // The operation can also be called from the scene, so a second call during a play, or one after
  // the end, does nothing.
  if (run.Ended() || started) return;
  StopAllRoutines();
  // When the run refuses to start, AfterEnd reports the end if the run has marked itself as ended.
  if (!run.StartGame()) return AfterEnd();
  started = true;
  if (m_soundScheduler) {
    m_soundScheduler->PlayMusic("pinsel_jungle_bgmusic", 0.5f);
    m_soundScheduler->PlayMusic("ambience", 0.63f);
  }
  BuildLevel();
}

void GameController::BuildLevel() {
  // The old elements go before the new level is set. On the first level Clear finds nothing built
  // and returns.
  m_levelBuilder->Clear();
  m_levelBuilder->SetLevel(run.CurrentLevel());
  m_levelBuilder->Build(*this, *m_player);
  // The interface comes last because its reset shows the lives, score and level name of the run as
  // it now stands.
  if (m_ui) m_ui->ShowInGame();
}

void GameController::Update() {
  if (const std::optional<float> left = run.Frame(Time::Delta()); left && m_ui) m_ui->UpdateSlider(*left);
  // After a restart the screen is still covered or clearing. Play resumes only when the fade has
  // finished, so the character does not move unseen.
  if (resumeWhenClear && !run.Ended() && (!m_ui || !m_ui->IsFading())) {
    resumeWhenClear = false;
    run.Resume();
  }
  if (Screen::Size() != m_resolution) {
    m_resolution = Screen::Size();
    OnScreenSizeChanged();
  }
}

void GameController::OnScreenSizeChanged() {
  const Adventure::Fit fit = Adventure::FitScreen(m_resolution.x, m_resolution.y);
  if (m_camera) m_camera->fieldOfView = fit.fieldOfView;
  if (m_camFollow) {
    Vector3 offset = m_camFollow->offset();
    // Only x depends on the screen's shape; the y and z offsets set in the scene are kept.
    offset.x = fit.offsetX;
    m_camFollow->SetOffset(offset);
  }
}

void GameController::PlaySound(const std::string& name, float volume) {
  if (m_soundScheduler) m_soundScheduler->PlaySound(name, volume);
}

// The amount is worked out anew from the whole score, so calling this twice does not count points
// twice.
void GameController::ShowCash() { m_vedoVuru = CalculateCashForPoints(run.score); }

void GameController::AddScore(int value) {
  run.AddScore(value);
  // The cash is brought up to date first, since UpdateScore shows it beside the score.
  ShowCash();
  if (m_ui) {
    m_ui->UpdateScore();
    m_ui->ShowAddScorePopup(value);
  }
}

void GameController::InWater() {
  // Water counts only while playing, so touching it after a finish or during a restart costs
  // nothing.
  if (run.Ended() || run.phase != Adventure::Phase::Playing) return;
  PlaySound("fall_in_water");
  if (run.InWater() == Adventure::Fall::GameOver) return GameOver();
  RestartLevel();
}

// Waits, fades to black, and puts the level back while it is covered. The run may end during the
// fade, which CancelAllCalls does not stop, hence the test inside the callback.
void GameController::RestartLevel() {
  CallAfter(Adventure::kRestartDelay, [this] {
    if (!m_ui) return;
    m_ui->FadeOut([this] {
      if (run.Ended()) return;
      m_levelBuilder->Reset();
      m_ui->Reset();
      run.RestartCovered();
      // Play is not resumed here at black; Update does it once the screen is clear.
      resumeWhenClear = true;
    });
  });
}

void GameController::GameOver() {
  // The run is told of the loss at once, while EndGame waits for the delay and the fade so that
  // the popup can be seen.
  run.Lose();
  if (m_ui) m_ui->ShowGameOverPopup();
  CallAfter(Adventure::kGameOverDelay, [this] {
    if (m_ui) m_ui->FadeOut([this] { EndGame(Adventure::LOSE_GAME); });
  });
}

void GameController::FinishLevel() {
  if (run.Ended() || run.phase != Adventure::Phase::Playing) return;
  m_player->FinishLevel();
  // The run closes the level before the cash and the labels are refreshed, so that they show the
  // score after it.
  run.FinishLevel();
  ShowCash();
  if (m_ui) {
    m_ui->UpdateScore();
    m_ui->ShowFinishPopup();
  }
  CallAfter(Adventure::kFinishDelay, [this] {
    if (m_ui) m_ui->FadeOut([this] { NextLevel(); });
  });
}

void GameController::NextLevel() {
  // This runs from a fade's callback, and the player may have quit while the screen was darkening.
  if (run.Ended()) return;
  if (!run.NextLevel()) return AfterEnd();
  BuildLevel();
}

void GameController::QuitGame() { EndGame(Adventure::QUIT_GAME); }

void GameController::EndGame(int exit) {
  run.EndGame(exit);
  AfterEnd();
}

void GameController::AfterEnd() {
  // Several paths lead here, such as the close button during a closing fade; the flag lets the end
  // screen open once.
  if (!run.Ended() || std::exchange(reported, true)) return;
  resumeWhenClear = false;
  // A quit mid-leap would otherwise let the flight, the camera and the score go on behind the end screen.
  if (m_player) m_player->Halt();
  // After a quit the level stays in place behind the end screen; after the other endings it is
  // removed.
  if (run.exit != Adventure::QUIT_GAME && m_levelBuilder) m_levelBuilder->Clear();
  if (m_soundScheduler) m_soundScheduler->StopAllSounds();
  // Drops a restart, finish or game over still waiting for its delay, which would otherwise start
  // a fade over the end screen.
  CancelAllCalls();
  ShowGameOverScreen(this);
}

Weak<RainController> GameController::rain() const { return m_levelBuilder ? m_levelBuilder->rain() : nullptr; }
Weak<WaterLevel> GameController::water() const { return m_levelBuilder ? m_levelBuilder->water() : nullptr; }
Weak<WindController> GameController::wind() const { return m_levelBuilder ? m_levelBuilder->wind() : nullptr; }

int GameController::GetScore(PlxOID) const { return run.score; }

}  // namespace pelluna::PinselAdventure
