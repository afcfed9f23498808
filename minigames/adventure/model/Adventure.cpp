/*
 * Carries a run from phase to phase by setting the input, pause and phase fields together.
 * StartGame opens the first level, and NextLevel comes back through it for later ones. A fall goes
 * through InWater and, while lives remain, on to Resume. EndGame is where a run becomes Ended, and
 * it keeps the first exit code.
 */
#include "minigames/adventure/model/Adventure.h"

#include <algorithm>

namespace pelluna::PinselAdventure {

bool Adventure::StartGame() {
  if (Ended()) return false;
  if (!levels) return EndGame(QUIT_GAME), false;
  // The index is below 0 only before the first Next, so lives and score carry over when NextLevel
  // calls this again.
  if (levels->curLevel() < 0) {
    lives = levels->lives;
    score = 0;
    if (!levels->Next()) return EndGame(QUIT_GAME), false;
  }
  bonusTime = static_cast<float>(CurrentLevel().timeScoreBonus);
  inputEnabled = true;
  firstJump = false;
  isGameLogicPaused = false;
  phase = Phase::Playing;
  return true;
}

std::optional<float> Adventure::Frame(float seconds) {
  if (isGameLogicPaused) return std::nullopt;
  time += seconds;
  if (bonusTime <= 0) return std::nullopt;
  bonusTime = std::max(0.0f, bonusTime - seconds);
  return bonusTime / static_cast<float>(CurrentLevel().timeScoreBonus);
}

std::optional<float> Adventure::BonusLeft() const {
  if (!levels || levels->curLevel() < 0 || bonusTime <= 0) return std::nullopt;
  return bonusTime / static_cast<float>(CurrentLevel().timeScoreBonus);
}

Adventure::Fall Adventure::InWater() {
  inputEnabled = false;
  isGameLogicPaused = true;
  phase = Phase::Falling;
  // The test comes before the subtraction, so 3 lives allow three restarts and the fourth fall
  // ends the game.
  if (lives == 0) return Fall::GameOver;
  lives -= 1;
  return Fall::Restart;
}

void Adventure::Resume() {
  if (Ended()) return;
  inputEnabled = true;
  firstJump = false;
  isGameLogicPaused = false;
  phase = Phase::Playing;
}

int Adventure::FinishLevel() {
  inputEnabled = false;
  isGameLogicPaused = true;
  phase = Phase::Finishing;
  const int bonus = TimeScoreBonus();
  score += bonus;
  return bonus;
}

bool Adventure::NextLevel() {
  if (Ended()) return false;
  if (!levels->Next()) return EndGame(WIN_GAME), false;
  return StartGame();
}

bool Adventure::EndGame(int code) {
  if (Ended()) return false;
  exit = code;
  inputEnabled = false;
  isGameLogicPaused = true;
  phase = Phase::Ended;
  return true;
}

Adventure::Fit Adventure::FitScreen(float width, float height) {
  const float aspect = height > 0 ? width / height : 16.0f / 9;
  const float wide = 16.0f / 9, narrow = 4.0f / 3;
  // A 1.6 screen gives t = 0.4, hence a field of view of 66 and an offset of 4.68.
  const float t = aspect < narrow ? 1 : aspect >= wide ? 0 : std::clamp((wide - aspect) / (wide - narrow), 0.0f, 1.0f);
  return {60 + 15 * t, 5 + (4.2f - 5) * t};
}

}  // namespace pelluna::PinselAdventure
