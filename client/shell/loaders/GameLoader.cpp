/*
 * Starts an arcade game as a visit to its building: it restarts the quest, has the base class load
 * the quest's parent building, and hands the start-up data to the scene's game view.
 */
#include "client/shell/loaders/GameLoader.h"

#include "minigames/frame/GameQuestController.h"
#include "minigames/frame/GameStartUpData.h"
#include "minigames/frame/GameView.h"
#include "protocol/model/world/PlxBuilding.h"

namespace pelluna {

PELLUNA_COMPONENT(GameLoader);

void GameLoader::LoadGame(const Ref<GameStartUpData>& startUpData) {
  clearsUIStack = true;
  arcadeGameStartUpObj = startUpData;
  const auto quest = startUpData->questController;
  quest->RestartGame();
  LoadBuilding(quest->parent, startUpData->returnZone, quest->IsLocation());
}

Promise<> GameLoader::AfterLoad(List<String> postLoadComponents) {
  // The view exists only once the scene is in.
  FindInScene<GameView>()->Initialize(arcadeGameStartUpObj);
  return BuildingInteriorLoader::AfterLoad(postLoadComponents);
}

}  // namespace pelluna
