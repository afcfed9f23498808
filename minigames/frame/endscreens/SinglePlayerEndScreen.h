/*
 * Declares the end screen for one player, which overrides the base screen's data, score and replay
 * steps and holds weak references to the labels and marks they fill.
 */
#pragma once

#include "minigames/frame/endscreens/MinigameEndScreen.h"

namespace pelluna {

class SinglePlayerEndScreen : public MinigameEndScreen {
 public:
  static void Describe(Type<SinglePlayerEndScreen>& type);

  void SetData(const Ref<GameEndStateObject>& data) override;
  void Replay() override;

 protected:
  void ShowScore() override;

 private:
  Weak<Label> scoreText;
  Weak<Label> cashText;
  Weak<Label> ticketText;
  Weak<SceneObject> gameOfDay;
  Weak<Label> gameOfDayPercent;
  Weak<SceneObject> greatScore;
  Weak<Label> highscoreText;
  Weak<SceneObject> highScoreObject;
};

}  // namespace pelluna
