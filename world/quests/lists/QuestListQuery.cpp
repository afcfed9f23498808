/*
 * Answers for a group of joined lists by asking the first of them, or from a saved copy when there
 * is none to ask.
 */
#include "world/quests/lists/QuestListQuery.h"

#include "protocol/model/PlxOID.h"

namespace pelluna {

PELLUNA_COMPONENT(QuestListQuery);

void QuestListQuery::Leave(const IQuestListController& list) {
  // Saved before the removal, since the leaving list may be the one that answers.
  last = Current();
  lists.RemoveAll([&](const auto& each) { return !each || each.Get() == &list; });
}

QuestListQuery::Answers QuestListQuery::Current() const {
  const auto list = lists.FirstOrDefault();
  if (!list) return last;
  return {list->ParentInstanceId(),   list->ParentId(),
          list->Hierarchy(),          list->RetrieveUnlocked(),
          list->SkipInitialization(), list->SingletonBehavior(),
          list->InstancesByInvite(),  list->InvitationPlayerQuestId()};
}

}  // namespace pelluna
