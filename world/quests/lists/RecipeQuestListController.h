#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The recipes of the combiner that it is part of, in the order of their ids.
class RecipeQuestListController : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "UI/Controls/Combiners/RecipeListItem"; }
  String Hierarchy() const override { return rootHierarchy; }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }
  bool CreateUnlockedElements() const override { return false; }

  void OnCreate() override;

 protected:
  void FinalizeInitialization(bool success) override;

 private:
  String rootHierarchy;
};

}  // namespace pelluna
