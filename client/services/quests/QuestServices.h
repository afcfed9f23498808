#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "client/services/quests/IQuestListController.h"
#include "core/object/Event.h"
#include "protocol/model/quests/PlxQuest.h"

namespace pelluna {

/// The quest templates that one list offers, by ordinal. They go into the template cache too.
class QuestServices : public ServiceCollectionManager<PlxQuest> {
 public:
  /// A refresh has found a quest unlocked that was locked.
  Event<Ref<PlxQuest>> OnQuestUnlocked;

  void Initialize(Weak<IQuestListController> controller);
  /// The hierarchy in which a list of one quest looks under its parent.
  void SetDiscoveryFilter(String filter) { discoveryFilter = std::move(filter); }
  /// A list whose quests are all locked becomes empty.
  Promise<> Refresh();
  /// Rejected with 0 when the list has neither a hierarchy nor a parent.
  Promise<Records> GetNewCollection();

  Promise<Records> GetCmsMissions(List<String> hierarchies, bool returnLocked, String questType);
  Promise<Ref<PlxQuest>> GetQuestFromParent(PlxOID parentId, String hierarchy, String questType, PlxOID playerAvatarId);
  Promise<Records> GetQuestAllFromParent(PlxOID parentInstanceId, PlxOID parentId, String hierarchy, String questType,
                                         bool returnLocked);

  Promise<bool> TryRemoveDataObject(Ref<PlxQuest> quest) override;

 private:
  using ServiceCollectionManager::Initialize;

  static Records CacheAndSort(Records quests);
  void OnUpdated(Ref<PlxQuest> before, Ref<PlxQuest> quest);

  Weak<IQuestListController> list;
  String discoveryFilter;
};

}  // namespace pelluna
