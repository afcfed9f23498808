/*
 * Passes a game's numbers on to the widgets of its HUD and runs the steps between levels as a
 * chain of delayed calls and fades. StartAfterPanel leads through the panel's fade to PanelFaded,
 * which starts the clock, and EndLevel leads through a blackout to LevelEnded. Both ends check
 * isGameOver, since the game can end while a step is still under way.
 */
#include "minigames/common/LevelHud.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/InfoPanel.h"
#include "minigames/common/OneShown.h"
#include "minigames/common/PlayClock.h"
#include "minigames/common/ScoreCounter.h"
#include "minigames/common/ScreenFade.h"
#include "minigames/frame/GameView.h"

namespace pelluna {

PELLUNA_COMPONENT(LevelHud);

void LevelHud::Describe(Type<LevelHud>& type) {
  using Self = LevelHud;
  type.Field("game", &Self::game).Field("level", &Self::level).Field("levelTitle", &Self::levelTitle);
  type.Field("moves", &Self::moves).Field("movesTitle", &Self::movesTitle).Field("lives", &Self::lives);
  type.Field("livesTitle", &Self::livesTitle).Field("scores", &Self::scores);
  type.Field("goalKind", &Self::goalKind).Field("goalBar", &Self::goalBar).Field("timer", &Self::timer);
  type.Field("info", &Self::info).Field("panelSeconds", &Self::panelSeconds);
  type.Field("levelFade", &Self::levelFade).Field("leaveFade", &Self::leaveFade);
}

void LevelHud::OnEnable() {
  // Reset sets only the time, so a clock that is still running goes on from 0.
  if (timer) timer->Reset();
}

void LevelHud::SetLevel(int number) {
  if (level) level->SetText(fmt::format("{}{}", levelTitle, number));
}

void LevelHud::SetMoves(int count) {
  if (moves) moves->SetText(fmt::format("{}{}", movesTitle, count));
}

void LevelHud::SetLives(int count) {
  if (lives) lives->SetText(fmt::format("{}{}", livesTitle, count));
}

void LevelHud::SetScores(int points) {
  // Without a game to convert the points, the cash shows as 0.
  if (scores) scores->Show(points, game ? game->CalculateCashForPoints(points) : 0);
}

void LevelHud::SetGoalKind(int kind) {
  if (goalKind) goalKind->Show(kind);
}

void LevelHud::FillSlider(int max, int current) {
  // The casts keep the fraction: 3 of 4 fills 0.75, where whole numbers would give 0. A max of 0
  // or less leaves the bar empty instead of dividing by it.
  if (goalBar) goalBar->SetFill(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0);
}

void LevelHud::StartTimer() {
  if (timer) timer->StartTimer();
}

void LevelHud::StopTimer() {
  if (timer) timer->StopTimer();
}

void LevelHud::StartAfterPanel() {
  CallAfter(panelSeconds, [this] { info->FadeOut({this, &LevelHud::PanelFaded}); });
}

void LevelHud::PanelFaded() {
  // Leave may have stopped the clock while the panel was fading; going on here would start it
  // again.
  if (isGameOver) return;
  HidePanel();
  StartTimer();
}

bool LevelHud::IsPanelShowing() const { return info->IsShowing(); }

void LevelHud::HidePanel() { info->Hide(); }

void LevelHud::EndLevel() { levelFade->StartBlackout({this, &LevelHud::LevelEnded}); }

void LevelHud::Leave() {
  isGameOver = true;
  // The fade has a flag of its own, which keeps it from clearing once it is black.
  leaveFade->isGameOver = true;
  leaveFade->StartBlackout({this, &LevelHud::Left});
  StopTimer();
}

void LevelHud::LevelEnded() {
  if (!isGameOver) levelEnded.Raise();
}

}  // namespace pelluna
