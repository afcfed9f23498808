#pragma once

#include "client/session/rules/RuledObject.h"
#include "engine/scene/Routine.h"
#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

struct CollectionSettings;
class PlxPlayerQuestObject;
class PlxPlayerSocialRequest;

/// A quest to gather a number of things, alone or with everybody, perhaps in stages. While it runs, an object in the
/// world shows where it lives and which stage it has reached.
class CollectionQuestController : public ParentQuestController {
 public:
  static constexpr const char* kCollectable = "Collectable";
  static constexpr const char* kMaterial = "Material";
  static constexpr const char* kStageItem = "Stage";

  /// The settings, or the defaults of a collection without any.
  Ref<CollectionSettings> Settings() const;
  /// What is collected, and what may be contributed, as far as they have been read.
  List<Ref<RuledObject>> GetCollectables() const;
  List<Ref<RuledObject>> GetContributors() const;
  int GetStage() const;
  /// The template of the world object of the current stage, or none.
  Ref<PlxAsset> AssetToSpawn() const;
  /// The first of the quest's 3D templates with that resource name.
  Ref<PlxAsset> TemplateNamed(const String& resourceName) const;
  Weak<SceneObject> CurrentStage() const { return currentStage; }

  /// Asks a friend for help; settles once the server has answered.
  Promise<Ref<PlxPlayerSocialRequest>> SendSocialRequest(PlxOID playerFriendID);

  void PopulateCollectables();
  void PopulateContributors();
  void OnFailure();

  void SpawnItems() override;
  void UnSpawnItems() override;
  bool ChildrenRedeemOnCompletion() const override { return false; }
  bool ChildrenRetrieveUnlocked() const override { return true; }

  void Start() override;
  void OnDestroy() override;

 protected:
  Promise<> LoadSettings() override;

 private:
  Routine BeginCollection();
  Promise<> ShowStage(Ref<PlxAsset> asset, int stage);
  void CollectionQuestController_OnQuestCompleted(Ref<PlxPlayerQuest> playerQuest);
  void CollectionQuestController_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void CollectionQuestController_OnQuestItemUpdated(Ref<PlxPlayerQuestObject> pqo, int delta);

  List<Ref<RuledObject>> collectables;
  List<Ref<RuledObject>> contributors;
  Weak<SceneObject> currentStage;
  /// The stage of the latest request for a world object.
  int requestedStage = -1;
};

}  // namespace pelluna
