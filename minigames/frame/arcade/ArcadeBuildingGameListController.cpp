/*
 * Builds the quest list of one building and gives its game controllers the building's quest items.
 * SetBuilding comes first, since the requests and the parent ids read the building's oid. Once the
 * list is initialised the items are fetched, written into each controller on the services object,
 * and then announced by OnGameDataLoaded.
 */
#include "minigames/frame/arcade/ArcadeBuildingGameListController.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ArcadeBuildingGameListController);

void ArcadeBuildingGameListController::SetBuilding(const Ref<PlxBuilding>& game) {
  building = game;
  InitializeServicesRoot();
  // Those that an earlier list left behind for its game would otherwise pile up.
  for (const auto& controller : servicesRoot->GetComponents<GameQuestController>()) {
    // The services object is shared with earlier lists, so only controllers of another list are
    // destroyed.
    if (controller->PlayerQuestCollectionController().Get() != this) Destroy(controller);
  }
}

Promise<QuestController::QuestItems> ArcadeBuildingGameListController::GetParentQuestItems() {
  return playerQuestServices->GetQuestItems(building->oid);
}

Promise<List<Ref<RuleData>>> ArcadeBuildingGameListController::GetParentQuestData(List<String> expressions,
                                                                                  std::optional<int> sourceType) {
  return playerQuestServices->GetInstanceData(building->oid, building->oid, GetSession()->CurrentZoneInstanceId(),
                                              expressions, true, sourceType);
}

// The flag is ignored: the items are fetched whether or not the initialisation succeeded.
void ArcadeBuildingGameListController::FinalizeInitialization(bool) {
  GetParentQuestItems().Done(this, &ArcadeBuildingGameListController::HandOut);
}

void ArcadeBuildingGameListController::HandOut(QuestController::QuestItems gameData) {
  // The list can be destroyed while the request is under way.
  if (IsDestroyed() || !servicesRoot) return;
  const Controllers controllers = servicesRoot->GetComponents<GameQuestController>();
  for (const auto& controller : controllers) {
    controller->parent = building;
    controller->gameData = gameData;
  }
  OnGameDataLoaded.Raise(gameData, controllers);
}

}  // namespace pelluna
