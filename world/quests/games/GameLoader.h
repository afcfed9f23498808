#pragma once

#include "client/shell/loaders/BuildingInteriorLoader.h"
#include "engine/scene/Scenes.h"

namespace pelluna {

class GameStartUpData;

/// Loads a mini-game's building and starts the game in it. The play's seed is read while the scenes download, and
/// the game is handed its start-up data as soon as its scene is there, before anything in it has started, so that the
/// game lays out its first level from the play's own seed.
class GameLoader final : public BuildingInteriorLoader {
 public:
  void LoadGame(const Ref<GameStartUpData>& startUpData);

 private:
  Promise<> BeforeScenes() override;
  Promise<> AfterLoad(List<String> postLoadComponents) override;
  void OnSceneLoaded(Weak<Scene> scene, LoadMode mode);
  /// Hands the start-up data to the game's view, once, if the view is there. Whether it has been handed.
  bool InitializeGame();

  Ref<GameStartUpData> arcadeGameStartUpObj;
  Promise<> seedRead;
  bool gameInitialized = false;
};

}  // namespace pelluna
