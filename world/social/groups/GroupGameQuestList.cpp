#include "world/social/groups/GroupGameQuestList.h"

#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

PELLUNA_COMPONENT(GroupGameQuestList);

void GroupGameQuestList::Describe(Type<GroupGameQuestList>& type) {
  type.Field("hierarchy", &GroupGameQuestList::hierarchy);
}

void GroupGameQuestList::OnCreate() { StartRoutine(StartWithPet()); }

// The area follows the player's pet, so the games wait for it too.
Routine GroupGameQuestList::StartWithPet() {
  co_await Until([] {
    const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
    return avatar && avatar->GetPetController();
  });
  InitializeServicesRoot(Object());
}

}  // namespace pelluna
