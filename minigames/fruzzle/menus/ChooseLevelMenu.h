#pragma once

#include "minigames/common/LevelChoice.h"

namespace pelluna::Fruzzle {

class LevelController;

/// The four levels at which a game can begin.
class ChooseLevelMenu : public LevelChoice {
 public:
  static void Describe(Type<ChooseLevelMenu>& type);

  void OnLearnToPlay() { Choose(0); }
  void OnEasy() { Choose(3); }
  void OnChallenging() { Choose(10); }
  void OnDificult() { Choose(18); }
  void StartPlay(int levelID) override;

 private:
  Weak<LevelController> levelController;
};

}  // namespace pelluna::Fruzzle
