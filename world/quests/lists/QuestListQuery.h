#pragma once

#include "client/services/quests/IQuestListController.h"
#include "core/collections/List.h"
#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Stands in for the lists that share a pair of quest services, which outlive them. It answers as the oldest of them
/// does, and when none is left, as the last one did.
class QuestListQuery final : public Component, public IQuestListController {
 public:
  void Join(const Weak<IQuestListController>& list) { lists.Add(list); }
  void Leave(const IQuestListController& list);
  bool IsInUse() const { return !lists.IsEmpty(); }

  PlxOID ParentInstanceId() const override { return Current().parentInstanceId; }
  PlxOID ParentId() const override { return Current().parentId; }
  String Hierarchy() const override { return Current().hierarchy; }
  bool RetrieveUnlocked() const override { return Current().retrieveUnlocked; }
  bool SkipInitialization() const override { return Current().skipInitialization; }
  bool SingletonBehavior() const override { return Current().singletonBehavior; }
  bool InstancesByInvite() const override { return Current().instancesByInvite; }
  PlxOID InvitationPlayerQuestId() const override { return Current().invitationPlayerQuestId; }

 private:
  struct Answers {
    PlxOID parentInstanceId;
    PlxOID parentId;
    String hierarchy;
    bool retrieveUnlocked = false;
    bool skipInitialization = false;
    bool singletonBehavior = false;
    bool instancesByInvite = false;
    PlxOID invitationPlayerQuestId;
  };

  Answers Current() const;

  List<Weak<IQuestListController>> lists;
  Answers last;
};

}  // namespace pelluna
