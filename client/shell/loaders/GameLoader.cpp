#include "client/shell/loaders/GameLoader.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(GameLoader);

void GameLoader::LoadGame(const Ref<GameStartUpData>& startUpData) {
  clearsUIStack = true;
  arcadeGameStartUpObj = startUpData;
  NotBuiltYet("finding a game's building");
}

Promise<> GameLoader::AfterLoad(List<String> postLoadComponents) {
  NotBuiltYet("starting a game");
  return BuildingInteriorLoader::AfterLoad(postLoadComponents);
}

}  // namespace pelluna
