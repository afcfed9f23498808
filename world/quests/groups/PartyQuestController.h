#pragma once

#include "world/quests/groups/GroupGameQuestController.h"

namespace pelluna {

/// A group game with an owner and spectators.
class PartyQuestController : public GroupGameQuestController {
 public:
  PlxOID OwnerId() const { return playerQuest->ownerId; }
  void SetOwnerId(PlxOID owner);

  /// Resolves once the owner has been asked for too. A party may have none.
  Promise<> AcceptQuest(bool asOwner) override;

  Event<PlxOID> OnOwnerSet;

 protected:
  Promise<> LoadSettings() override;
  void HandleNotificationNotify(Ref<PlxClientNotify> push) override;
};

}  // namespace pelluna
