/*
 * Ties a quest list to one baby: Initialize stores the avatar controller, both parent ids are read
 * from it, and OnInitialized tells listeners how the start went.
 */
#include "world/pets/crib/CribActivityQuestList.h"

#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(CribActivityQuestList);

// Without a controller, or when the controller has no avatar, this falls back to a default id.
PlxOID CribActivityQuestList::ParentId() const {
  return playerAvatarController && playerAvatarController->PlayerAvatar ? playerAvatarController->PlayerAvatar->avatarID
                                                                        : PlxOID();
}

PlxOID CribActivityQuestList::ParentInstanceId() const {
  return playerAvatarController ? playerAvatarController->Id() : PlxOID();
}

void CribActivityQuestList::Initialize(const Weak<PlayerAvatarController>& baby) {
  playerAvatarController = baby;
  // The list asks for the baby's quests, so it starts once it knows the baby.
  InitializeServicesRoot(Object());
}

void CribActivityQuestList::FinalizeInitialization(bool success) {
  // The base class finishes first, so listeners of OnInitialized run after its own work.
  PlayerQuestListController::FinalizeInitialization(success);
  OnInitialized.Raise(success);
}

}  // namespace pelluna
