#pragma once

#include "engine/scene/Component.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/fruzzle/model/Level.h"

namespace pelluna {
class ArcadePet;
}  // namespace pelluna

namespace pelluna::Fruzzle {

class GameController;
class GameUIController;
class LevelConstructor;
class Train;

/// Leads from level to level. Play begins when it is enabled.
class LevelController : public Component {
 public:
  static void Describe(Type<LevelController>& type);
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { levelID = 0; }

  /// After every move, when the board has come to rest.
  void CheckWinGame();
  /// Wins the level as it stands.
  void OnSkipButton();

  /// The index of the level in play; after a win, that of the next.
  int levelID = 0;
  LevelType levelType = LevelType::Points;

 private:
  void CreateLevel();
  void CheckLevelForTrains();
  void LevelWin();
  void LevelLose();
  void ChangeLevel();
  void PlayJingle(const String& sound);
  void SetPlayMusicToTrue();

  Weak<SceneObject> logo;
  Weak<SceneObject> chooseLevelMenu;
  Weak<SceneObject> backMenu;
  Weak<GameController> gameController;
  Weak<LevelConstructor> levelConstructor;
  Weak<GameUIController> gameUIController;
  Weak<SoundSheduler> soundSheduler;
  Weak<Train> train;

  Weak<ArcadePet> arcadePet;
};

}  // namespace pelluna::Fruzzle
