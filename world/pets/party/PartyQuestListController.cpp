/*
 * Waits until the local player's avatar has a pet, then starts loading the quest instances for the
 * current location and passes itself to the quest list views on the same object. OnCreate only
 * starts the waiting routine.
 */
#include "world/pets/party/PartyQuestListController.h"

#include "client/session/SessionManager.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/lists/IQuestListView.h"

namespace pelluna {

PELLUNA_COMPONENT(PartyQuestListController);

void PartyQuestListController::Describe(Type<PartyQuestListController>& type) {
  type.Field("hierarchy", &PartyQuestListController::hierarchy);
}

// Without a session this is an empty id.
PlxOID PartyQuestListController::ParentId() const { return GetSession() ? GetSession()->CurrentLocation() : PlxOID(); }

void PartyQuestListController::OnCreate() {
  // Players join an instance when they take part, not when they come by.
  SetAcceptOnCreate(false);
  StartRoutine(StartWithPet());
}

Routine PartyQuestListController::StartWithPet() {
  co_await Until([] {
    const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
    return avatar && avatar->GetPetController();
  });
  InitializeServicesRoot(Object());
}

// The base class finishes first, so views meet a controller that has completed its own step. They
// are initialized whatever `success` is.
void PartyQuestListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  for (const auto& component : Object()->ComponentList()) {
    if (auto* view = dynamic_cast<IQuestListView*>(component.Get())) view->Initialize(this);
  }
}

}  // namespace pelluna
