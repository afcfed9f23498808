#pragma once

#include "protocol/model/world/PlxBuilding.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/lists/IQuestParentQuestData.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The ways to play one game: a button for each quest of its building. The controllers live on the list's services
/// object, and so outlast the arcade's scene.
class ArcadeBuildingGameListController : public PlayerQuestListController, public IQuestParentQuestData {
 public:
  using Controllers = std::vector<Weak<GameQuestController>>;

  /// Starts the list.
  void SetBuilding(const Ref<PlxBuilding>& game);
  const Ref<PlxBuilding>& Building() const { return building; }
  void SetCollectionParent(const Weak<SceneObject>& parent) { collectionParent = parent; }

  PlxOID ParentId() const override { return building->oid; }
  PlxOID ParentInstanceId() const override { return building->oid; }
  String Hierarchy() const override { return {}; }
  String ResourcePath() const override { return "UI/Controls/PlayButton"; }
  bool CreateUnlockedElements() const override { return false; }
  Weak<SceneObject> CollectionParent() const override { return collectionParent; }
  Weak<SceneObject> AlternativeParent() const override { return servicesRoot; }

  /// The game's statistics.
  Promise<QuestController::QuestItems> GetParentQuestItems();
  Promise<List<Ref<RuleData>>> GetParentQuestData(List<String> expressions, std::optional<int> sourceType) override;

  void OnCreate() override {}

  /// When the controllers have the statistics.
  Event<QuestController::QuestItems, Controllers> OnGameDataLoaded;

 protected:
  /// Unlike other lists, it does not go on to follow the server's pushes.
  void FinalizeInitialization(bool success) override;

 private:
  void HandOut(QuestController::QuestItems gameData);

  Weak<SceneObject> collectionParent;
  Ref<PlxBuilding> building;
};

}  // namespace pelluna
