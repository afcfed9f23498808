#include "world/quests/games/GameLoader.h"

#include "core/diagnostics/Error.h"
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
  // The seed comes while the scenes download: the game needs it before its first frame.
  seedRead = quest->ReadSeed();
  LoadBuilding(quest->parent.As<PlxBuilding>(), startUpData->returnZone, quest->IsLocation());
}

Promise<> GameLoader::BeforeScenes() {
  // A seed that cannot be read leaves the play to draw one of its own.
  if (seedRead) co_await seedRead.Succeeds();
  Scenes::OnLoaded().Add(this, &GameLoader::OnSceneLoaded);
}

void GameLoader::OnSceneLoaded(Weak<Scene>, LoadMode) {
  if (InitializeGame()) Scenes::OnLoaded().Remove(this, &GameLoader::OnSceneLoaded);
}

bool GameLoader::InitializeGame() {
  if (gameInitialized) return true;
  const auto view = FindInScene<IGameView>();
  if (!view) return false;
  gameInitialized = true;
  view->Initialize(arcadeGameStartUpObj);
  return true;
}

Promise<> GameLoader::AfterLoad(List<String> postLoadComponents) {
  // A scene without a game view holds no game to play: the load fails.
  if (!InitializeGame()) throw InvalidOperationError("The game's scene has no game view");
  co_await BuildingInteriorLoader::AfterLoad(postLoadComponents);
}

}  // namespace pelluna
