#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class PlayerAvatarController;

/// The crib's quest of one baby, shown as the care panel's single element.
class CribActivityQuestList : public PlayerQuestListController {
 public:
  static void Describe(Type<CribActivityQuestList>& type) {}

  String ResourcePath() const override { return "UI/Controls/CribActivityDetail"; }
  String Hierarchy() const override { return {}; }
  PlxOID ParentId() const override;
  PlxOID ParentInstanceId() const override;

  /// Starts the list for this baby.
  void Initialize(const Weak<PlayerAvatarController>& baby);
  void OnCreate() override {}

  /// With whether the list was built.
  Event<bool> OnInitialized;

 protected:
  void FinalizeInitialization(bool success) override;

 private:
  Weak<PlayerAvatarController> playerAvatarController;
};

}  // namespace pelluna
