/*
 * Ties the quest list to the zone that the session reports at the time of each call, and delays
 * the list's initialisation until the pet is there.
 */
#include "world/quests/lists/LocationQuestListController.h"

#include "client/session/SessionManager.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

PELLUNA_COMPONENT(LocationQuestListController);

PlxOID LocationQuestListController::ParentId() const { return GetSession()->CurrentZoneTemplateId(); }

PlxOID LocationQuestListController::ParentInstanceId() const { return GetSession()->CurrentZoneInstanceId(); }

void LocationQuestListController::OnCreate() { StartRoutine(StartWithPet()); }

Routine LocationQuestListController::StartWithPet() {
  // The avatar is looked up anew at each test, since it may not exist yet when this component is
  // created.
  co_await Until([] {
    const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
    return avatar && avatar->GetPetController();
  });
  InitializeServicesRoot(Object());
}

}  // namespace pelluna
