#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The group games of one hierarchy, for the area around their place. It makes an element with its controller for
/// each, but no instance: the area creates that when the pet walks in.
class GroupGameQuestList : public PlayerQuestListController {
 public:
  static void Describe(Type<GroupGameQuestList>& type);

  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return hierarchy; }
  PlxOID ParentId() const override { return {}; }
  PlxOID ParentInstanceId() const override { return {}; }
  bool RetrieveUnlocked() const override { return true; }
  bool CreateUnlockedElements() const override { return false; }
  /// The game's details close it, after the reveal.
  bool RedeemOnCompletion() const override { return false; }

  void OnCreate() override;
  /// A game that has closed, or whose gathering was called off, drops its controller; the area needs a new one for
  /// the next pet that is inside it or walks in.
  void RemoveManagedObject(PlxOID questId, const Element& element) override;

 private:
  Routine StartWithPet();
  Routine ReplaceGame(PlxOID questId);

  String hierarchy;
};

}  // namespace pelluna
