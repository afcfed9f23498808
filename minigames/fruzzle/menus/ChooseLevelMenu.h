#pragma once

#include "minigames/common/MenuScreen.h"

namespace pelluna::Fruzzle {

class GameController;
class LevelController;

/// The four levels at which a game can begin.
class ChooseLevelMenu : public MenuScreen {
 public:
  static void Describe(Type<ChooseLevelMenu>& type);

  void OnLearnToPlay() { FadeToLevel(0); }
  void OnEasy() { FadeToLevel(3); }
  void OnChallenging() { FadeToLevel(10); }
  void OnDificult() { FadeToLevel(18); }
  void StartPlay(int levelID);
  bool IsPlaying() const { return levelConstructor->IsActiveSelf(); }
  /// Switches all that play needs on or off.
  void SetPlaying(bool playing);

 private:
  void FadeToLevel(int levelID) {
    Navigate({this, [this, levelID] { StartPlay(levelID); }});
  }

  Weak<SceneObject> background, gameUI, levelConstructor;
  Weak<GameController> gameController;
  Weak<LevelController> levelController;
};

}  // namespace pelluna::Fruzzle
