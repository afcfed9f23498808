#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The instances of the party of the building that the player is in. Once they are there, the party's views on this
/// object follow them.
class PartyQuestListController : public PlayerQuestListController {
 public:
  static void Describe(Type<PartyQuestListController>& type);

  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return hierarchy; }
  PlxOID ParentId() const override;
  PlxOID ParentInstanceId() const override { return ParentId(); }
  bool RedeemOnCompletion() const override { return false; }

  void OnCreate() override;

 protected:
  void FinalizeInitialization(bool success) override;

 private:
  Routine StartWithPet();

  String hierarchy = "KindleGala";
};

}  // namespace pelluna
