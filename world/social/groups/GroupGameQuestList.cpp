#include "world/social/groups/GroupGameQuestList.h"

#include "client/services/quests/QuestServices.h"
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

void GroupGameQuestList::RemoveManagedObject(PlxOID questId, const Element& element) {
  PlayerQuestListController::RemoveManagedObject(questId, element);
  // When the whole place goes, its games go with the list, and nothing needs replacing.
  const Weak<SceneObject> area = Object();
  if (area->IsActive() && !area->IsMarkedForDestruction() && !area->IsBeingDestroyed())
    StartRoutine(ReplaceGame(questId));
}

// A frame later, so that the old controller has gone from the area before the new one comes.
Routine GroupGameQuestList::ReplaceGame(PlxOID questId) {
  co_await NextFrame();
  if (GetObject(questId) || !questServices) co_return;
  if (const auto quest = questServices->GetDataObject(questId)) StartNewInstance(quest, false);
}

}  // namespace pelluna
