#include "world/quests/games/GameLoader.h"

#include "protocol/model/world/PlxBuilding.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/quests/games/IGameView.h"

namespace pelluna {

PELLUNA_COMPONENT(GameLoader);

void GameLoader::LoadGame(const Ref<GameStartUpData>& startUpData) {
  clearsUIStack = true;
  arcadeGameStartUpObj = startUpData;
  const auto quest = startUpData->questController;
  quest->RestartGame();
  LoadBuilding(quest->parent.As<PlxBuilding>(), startUpData->returnZone, quest->IsLocation());
}

Promise<> GameLoader::AfterLoad(List<String> postLoadComponents) {
  if (const auto quest = arcadeGameStartUpObj->questController) co_await quest->ReadSeed();
  FindInScene<IGameView>()->Initialize(arcadeGameStartUpObj);
  co_await BuildingInteriorLoader::AfterLoad(postLoadComponents);
}

}  // namespace pelluna
