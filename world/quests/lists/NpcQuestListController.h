#pragma once

#include "protocol/model/world/PlxNPC.h"
#include "world/quests/lists/IQuestParentQuestData.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class PlxPlayerQuest;
class PlxPlayerQuestObject;

/// The quests that a character offers: its own, or those of the parent quest that brought it. The kind of the first
/// quest decides what sort of character it is, and with that the template of its element.
class NpcQuestListController : public PlayerQuestListController, public IQuestParentQuestData {
 public:
  using NpcType = PlxNPC::NpcType;

  /// The kind of character that a first quest of this type makes.
  static NpcType TypeOfQuest(const String& questType);
  /// The element template of a kind; one that is not known offers quests.
  static String ResourcePathOf(NpcType npcType);

  const Ref<PlxNPC>& Npc() const { return npc; }
  /// Sets the services up on this object and loads the quests.
  void SetNpc(const Ref<PlxNPC>& value);
  const Ref<PlxPlayerQuest>& PlayerQuestParent() const { return playerQuestParent; }
  void SetPlayerQuestParent(const Ref<PlxPlayerQuest>& value);
  /// Only remembers the parent.
  void SetParentQuest(const Ref<PlxPlayerQuest>& value) { playerQuestParent = value; }
  NpcType GetNpcType() const { return npcType; }

  bool SkipInitialization() const override { return true; }
  String Hierarchy() const override { return {}; }
  PlxOID ParentId() const override;
  PlxOID ParentInstanceId() const override;
  bool CreateUnlockedElements() const override;
  bool RedeemOnCompletion() const override;
  bool AcceptOnCreate() const override;
  Weak<SceneObject> CollectionParent() const override;
  String ResourcePath() const override { return ResourcePathOf(npcType); }

  Promise<bool> Refresh(bool clean, bool instancesOnly) override;
  using PlayerQuestListController::Refresh;

  Promise<List<Ref<RuleData>>> GetParentQuestData(List<String> expressions, std::optional<int> sourceType) override;
  Promise<List<Ref<PlxPlayerQuestObject>>> GetParentQuestItems();
  /// Asks whether the character is locked now, and takes it out of the zone if so.
  Promise<> UpdateState();

  void OnCreate() override {}

 protected:
  void FinalizeInitialization(bool success) override;
  void OnQuestAdded(Ref<PlxQuest> quest, AddContext context) override {}

 private:
  bool RefreshesClean(bool throughParent) const;
  void ChooseKindAndBuild();
  void OnQuestClosed(AwardList granted, Ref<PlxPlayerQuest> closed);
  Routine RefreshWhenShown(PlxOID questId);

  Ref<PlxNPC> npc;
  Ref<PlxPlayerQuest> playerQuestParent;
  NpcType npcType = NpcType::SinglePerpetualQuest;
};

}  // namespace pelluna
