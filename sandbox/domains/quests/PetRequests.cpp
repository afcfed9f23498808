#include "sandbox/domains/quests/PetRequests.h"

#include "sandbox/domains/Notifications.h"

namespace pelluna::sandbox {

bool IsPetRequest(const QuestType& quest) {
  return quest.questType == "PetRequest" || quest.questType == "BabyRequest";
}

void FeedRequests(Call& call, PlxOID itemType) {
  for (const auto& attempt : call.My<Journal>().attempts) {
    if (attempt->State() != QuestState::STARTED) continue;
    const auto quest = call.GetCatalogue().Find(kQuests, attempt->record->questID);
    if (!quest || !IsPetRequest(*quest)) continue;
    if (!quest->goals.Any([&](const Goal& goal) { return goal.kind == Goal::Kind::Item && goal.object == itemType; }))
      continue;
    const auto object = attempt->ObjectOf(call.sandbox, itemType);
    object->quantity = AddCapped(object->quantity, 1);
    const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
    push->Body()->objectID = object->oid;
    push->Body()->objectID2 = itemType;
    push->Body()->sendingObjectID = attempt->record->oid;
    push->Body()->quantity = 1;
    push->Body()->currentServerTime = std::nullopt;
    call.sandbox.Push(call.player, push);
    CheckGoals(call.sandbox, *attempt);
  }
}

void AnnounceAbandoned(Call& call, const Attempt& attempt) {
  const auto quest = call.GetCatalogue().Find(kQuests, attempt.record->questID);
  if (!quest || !IsPetRequest(*quest)) return;
  const bool failed = attempt.State() == QuestState::FAILED;
  const auto push =
      Notification(failed ? PlxNotificationTypes::QUEST_FAILED : PlxNotificationTypes::QUEST_ABORTED, call.player);
  push->Body()->objectID = push->Body()->sendingObjectID = attempt.record->oid;
  push->Body()->objectID2 = attempt.record->questID;
  call.sandbox.Push(call.player, push);
}

}  // namespace pelluna::sandbox
