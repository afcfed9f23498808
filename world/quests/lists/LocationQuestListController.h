#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The quests of the current zone. It starts when the player's pet is there.
class LocationQuestListController : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return {}; }
  PlxOID ParentId() const override;
  PlxOID ParentInstanceId() const override;
  bool RedeemOnCompletion() const override { return false; }

  void OnCreate() override;

 private:
  Routine StartWithPet();
};

}  // namespace pelluna
