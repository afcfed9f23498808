#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/object/Event.h"
#include "world/quests/framework/PassiveQuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class Button;
class Label;
class RawPicture;
class SetPage;
struct RuledAssetSet;
struct RuledObject;

/// The family score's quest. Award lists that the services post for it arrive on its own channel.
class FamilyScoreQuestController : public PassiveQuestController {
 protected:
  String AwardNotificationString() const override { return "FamilyScoreAward"; }
};

/// The family score's quest, kept under the session root for the whole sign-in.
class FamilyScoreAwardQuestsListController : public PlayerQuestListController {
 public:
  static constexpr const char* kHierarchy = "Activity.Passive.FamilyScoreAwards";
  /// The rule of each level that waits to be claimed, with its score.
  static constexpr const char* kLevelRule = "FamilyScore";

  /// Each time the list has been built.
  Event<> OnCollectionInitialized;

  PlxOID ParentInstanceId() const override { return nullptr; }
  PlxOID ParentId() const override { return nullptr; }
  String Hierarchy() const override { return kHierarchy; }
  String ResourcePath() const override { return "UI/Controls/FamilyScoreAwardPlaceholder"; }

  /// The list under the session root, or none.
  static Weak<FamilyScoreAwardQuestsListController> Find();
  /// The family score's quest, or none before the list has one.
  Weak<QuestController> FirstQuest() const;

  void OnCreate() override { InitializeServicesRoot(Object()); }

 protected:
  void FinalizeInitialization(bool success) override;
};

/// The paged list of every level of the family score, each claimable once it is reached.
class FamilyScoreQuestDetails : public NodeController {
 public:
  static constexpr const char* kRowTemplate = "UI/Controls/FamilyScoreAward";
  static constexpr const char* kObjective = "Family.Score";
  static constexpr const char* kObjectivePrefix = "Family.Score.Level";

  static void Describe(Type<FamilyScoreQuestDetails>& type);

  Promise<> Display();

  void Start() override;

 private:
  Weak<SetPage> paginationControl;
  Weak<QuestController> controller;
};

/// One level of the family score in the list.
class FamilyScoreAward : public BaseController {
 public:
  static void Describe(Type<FamilyScoreAward>& type);

  void SetAsset(const Weak<QuestController>& quest, const Ref<RuledAssetSet>& set, bool completedAward,
                bool redeemedAward, PlxOID questItem);
  void OnClaim();

 private:
  void ShowState(bool completedAward, bool redeemedAward);

  Weak<RawPicture> image;
  Weak<Label> text;
  Weak<Label> points;
  Weak<Label> completedPoints;
  Weak<SceneObject> completed;
  Weak<Button> claimButton;
  PlxOID questItem;
  Weak<QuestController> controller;
};

}  // namespace pelluna
