/*
 * Shows the state of the game in labels, gauges and popups, and lends the game view its
 * full-screen fade. Initialize covers the screen, ShowInGame uncovers it, and Reset prepares the
 * panel for each try. Popups share one routine, FadeImage, and the clock has its own, PlayTime;
 * Reset stops them all before starting new ones. The values shown are read from the game view, so
 * it has to be updated before the labels are refreshed.
 */
#include "minigames/adventure/GameUIController.h"

#include <cmath>

#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/Weather.h"
#include "minigames/common/ScreenFade.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(GameUIController);

void GameUIController::Describe(Type<GameUIController>& type) {
  using Self = GameUIController;
  type.Field("screens", &Self::m_screens).Field("bonusSlider", &Self::m_bonusSlider);
  type.Field("gameOverGroup", &Self::m_gameOverGroup).Field("finishText", &Self::m_finishText);
  type.Field("finishGroup", &Self::m_finishGroup).Field("levelText", &Self::m_levelText);
  type.Field("levelGroup", &Self::m_levelGroup).Field("livesCount", &Self::m_livesCount);
  type.Field("scorePointText", &Self::m_scorePointText).Field("scorePointGroup", &Self::m_scorePointGroup);
  type.Field("windGauge", &Self::m_windGauge).Field("leftLevelText", &Self::m_leftLevelText);
  type.Field("leftScoreText", &Self::m_leftScoreText).Field("leftTimerText", &Self::m_leftTimerText);
  type.Field("leftVedoVuruText", &Self::m_leftVedoVuruText).Field("fade", &Self::m_fade);
  type.Field("debugElements", &Self::m_debugElements);
  type.Operation("ShowStart", &Self::ShowStart).Operation("ShowInstructions", &Self::ShowInstructions);
  type.Operation("ShowInGame", &Self::ShowInGame);
  type.Required("fade");
}

void GameUIController::OnCreate() {
  for (const Weak<SceneObject>& each : m_debugElements)
    if (each) Destroy(each);
}

void GameUIController::OnDestroy() {
  AbsGameListener::OnDestroy();
  m_scoreRoutine = nullptr;
  // The wind is reached through the game view, so without one there is nothing to unsubscribe
  // from.
  if (m_game)
    if (const Weak<WindController> wind = m_game->wind())
      wind->onWindChanged.Remove(this, &GameUIController::OnWindChanged);
}

void GameUIController::Initialize(GameController& game) {
  // The base call comes first because it stores the game that the later updates read.
  AbsGameListener::Initialize(game);
  // The play is covered until its first level shows.
  m_fade->Cover();
  if (const Weak<WindController> wind = game.wind()) wind->onWindChanged.Add(this, &GameUIController::OnWindChanged);
}

void GameUIController::Reset() {
  // This also ends the clock of the previous try; otherwise each restart would add another
  // PlayTime routine.
  StopAllRoutines();
  m_scoreRoutine = nullptr;
  // PlayTime first writes after a full second, so the label is cleared by hand.
  if (m_leftTimerText) m_leftTimerText->SetText("00:00");
  // The finish and game over popups do not hide themselves, and a score popup whose fade was just
  // stopped would stay on screen.
  for (const Weak<AlphaGroup>& group : {m_gameOverGroup, m_scorePointGroup, m_finishGroup})
    if (group) group->Object()->SetActive(false);
  UpdateLives();
  UpdateScore();
  ShowCurrentLevelPopup();
  StartRoutine(PlayTime());
}

void GameUIController::HideScreens() {
  for (const Weak<SceneObject>& screen : m_screens)
    if (screen && screen->IsActiveSelf()) screen->SetActive(false);
}

void GameUIController::ShowInGame() {
  HideScreens();
  // The order of `m_screens` matters: 0 is the start, 1 the game and 2 the instructions. A shorter
  // list just shows nothing for the absent ones.
  if (m_screens.size() > 1 && m_screens[1]) m_screens[1]->SetActive(true);
  Reset();
  // A fade already running, as between levels, uncovers the screen by itself. Before the first
  // level there is only the standing cover, which has to be cleared here.
  if (!m_fade->IsRunning()) m_fade->StartClearing();
}

void GameUIController::ShowStart() {
  if (!m_fade->IsRunning()) m_fade->StartClearing();
  HideScreens();
  if (!m_screens.empty() && m_screens[0]) m_screens[0]->SetActive(true);
}

void GameUIController::ShowInstructions() {
  HideScreens();
  if (m_screens.size() > 2 && m_screens[2]) m_screens[2]->SetActive(true);
}

void GameUIController::UpdateLives() {
  if (m_livesCount && m_game) m_livesCount->SetText(fmt::format("Lives {}", m_game->lives()));
}

void GameUIController::UpdateScore() {
  if (!m_game) return;
  if (m_leftScoreText) m_leftScoreText->SetText(fmt::format("Score {}", m_game->score()));
  if (m_leftVedoVuruText) m_leftVedoVuruText->SetText(fmt::format("{}", m_game->vedoVuru()));
}

void GameUIController::UpdateSlider(float value) {
  // The bar shows the complement of the value: 0.25 fills it to 0.75.
  if (m_bonusSlider) m_bonusSlider->SetFill(1 - value);
}

void GameUIController::OnWindChanged(float value) {
  if (!m_windGauge) return;
  if (const Weak<SceneObject> parent = m_windGauge->Object()->Parent()) {
    Vector3 scale = parent->LocalScale();
    // The gauge fills by strength alone, and its parent is mirrored to show the direction. A wind
    // of -0.4 gives scale 1 and fill 0.4; a wind of 0.4 gives scale -1 and the same fill.
    scale.x = value >= 0 ? -1.0f : 1.0f;
    parent->SetLocalScale(scale);
  }
  m_windGauge->SetFill(std::abs(value));
}

void GameUIController::ShowCurrentLevelPopup() {
  // Without a level list or a level reached there is no name to show, and CurrentLevel is not
  // asked for one.
  if (!m_game || !m_game->Run().HasLevels() || m_game->Run().Level() < 0) return;
  const std::string& name = m_game->Run().CurrentLevel().name;
  if (m_levelText) m_levelText->SetText(name);
  if (m_leftLevelText) m_leftLevelText->SetText(name);
  if (!m_levelGroup) return;
  Show(m_levelGroup, 1);
  StartRoutine(FadeImage(2.1f, false, m_levelGroup, 0.84f, true));
}

void GameUIController::ShowAddScorePopup(int value) {
  // A second score may come while the first popup is still up. Its old fade is stopped, or it
  // would dim and hide the new text early.
  if (m_scoreRoutine) m_scoreRoutine.Stop();
  if (m_scorePointText) m_scorePointText->SetText(fmt::format("+{}", value));
  if (!m_scorePointGroup) return;
  Show(m_scorePointGroup, 1);
  // The popup stands for 2.1 seconds and fades for 0.84, so it is gone after about 2.94 seconds.
  m_scoreRoutine = StartRoutine(FadeImage(2.1f, false, m_scorePointGroup, 0.84f, true));
}

std::string GameUIController::FinishText(int bonus) {
  return fmt::format("Great Job! \r\n  Time bonus: {} points", bonus);
}

void GameUIController::ShowFinishPopup() {
  if (m_finishText && m_game) m_finishText->SetText(FinishText(m_game->timeScoreBonus()));
  if (!m_finishGroup) return;
  Show(m_finishGroup, 0);
  // The group is active but transparent for 1.05 seconds, then appears within 0.21 and stays until
  // Reset.
  StartRoutine(FadeImage(1.05f, true, m_finishGroup, 0.21f, false));
}

void GameUIController::ShowGameOverPopup() {
  if (!m_gameOverGroup) return;
  Show(m_gameOverGroup, 0);
  StartRoutine(FadeImage(0, true, m_gameOverGroup, 0.84f, false));
}

void GameUIController::Show(const Weak<AlphaGroup>& group, float alpha) {
  group->Object()->SetActive(true);
  group->SetAlpha(alpha);
}

// Waits, then moves the alpha to 1 or 0 over `duration` seconds. The target can be destroyed
// during a wait, so it is tested again after each one.
Routine GameUIController::FadeImage(float delay, bool fadeIn, Weak<AlphaGroup> target, float duration, bool hideAfter) {
  if (delay > 0) co_await Seconds(delay);
  if (!target) co_return;
  // Progress starts from the present alpha, so a fade never jumps: fading out from 0.4 begins at
  // 0.6.
  float progress = fadeIn ? target->Alpha() : 1 - target->Alpha();
  while (true) {
    // With a duration of 0.84 and a frame of 0.021 seconds each step adds 0.025. A duration of
    // zero finishes at once instead of dividing by it.
    progress = duration > 0 ? std::clamp(progress + Time::Delta() / duration, 0.0f, 1.0f) : 1.0f;
    target->SetAlpha(fadeIn ? progress : 1 - progress);
    if (progress >= 1) break;
    co_await NextFrame();
    if (!target) co_return;
  }
  if (hideAfter) {
    target->Object()->SetActive(false);
    // The finished routine clears its handle, so the next score does not try to stop it.
    if (target == m_scorePointGroup) m_scoreRoutine = nullptr;
  }
}

std::string GameUIController::TimerText(float seconds) {
  const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
  // Minutes wrap after an hour: 125.9 seconds give 02:05, and 3725 seconds give 02:05 as well.
  // Negative times show 00:00.
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

Routine GameUIController::PlayTime() {
  float accumulated = 0;
  while (true) {
    accumulated += Time::Delta();
    if (accumulated >= 1) {
      // The remainder is carried over, so 1.02 leaves 0.02 and the updates do not drift. The time
      // shown comes from the game, not from this counter.
      accumulated -= 1;
      if (m_leftTimerText && m_game) m_leftTimerText->SetText(TimerText(m_game->time()));
    }
    co_await NextFrame();
  }
}

void GameUIController::FadeOut(std::function<void()> call) {
  // Only one call is kept, so a second FadeOut before black replaces the first one's.
  atBlack = std::move(call);
  m_fade->StartBlackout({this, [this] {
                           // The member is emptied before the call runs, so the call happens once
                           // and may itself ask for another fade.
                           if (const auto call = std::exchange(atBlack, nullptr)) call();
                         }});
}

bool GameUIController::IsFading() const { return m_fade && m_fade->IsRunning(); }

}  // namespace pelluna::PinselAdventure
