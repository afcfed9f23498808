#include "sandbox/domains/quests/Journal.h"

#include <limits>

#include "core/time/Clock.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/Notifications.h"

namespace pelluna::sandbox {

bool Attempt::IsClosed() const {
  return State() == QuestState::CLOSED || State() == QuestState::CLOSED_FAIL || State() == QuestState::CLOSED_ABORT;
}

int Attempt::Quantity(PlxOID itemType) const {
  const auto object = objects.Find([&](const auto& each) { return each->objectId == itemType; });
  return object ? object->quantity : 0;
}

Ref<PlxPlayerQuestObject> Attempt::ObjectOf(Sandbox& sandbox, PlxOID itemType) {
  if (const auto known = objects.Find([&](const auto& each) { return each->objectId == itemType; })) return known;
  const auto object = New<PlxPlayerQuestObject>();
  object->oid = sandbox.Saved().NewId(PlxZqObjectTypes::QUEST_INVENTORY);
  object->objectId = itemType;
  object->createDate = Clock::UtcNow();
  object->playerId = record->playerId;
  object->questId = record->questID;
  object->playerQuestId = record->oid;
  objects.Add(object);
  return object;
}

Ref<Attempt> Journal::OfQuest(PlxOID quest) const {
  return attempts.Find([&](const auto& attempt) { return attempt->record->questID == quest; });
}

Ref<Attempt> Journal::Find(PlxOID instance) const {
  return attempts.Find([&](const auto& attempt) { return attempt->record->oid == instance; });
}

Ref<Attempt> Journal::Started(PlxOID instance) const {
  const auto attempt = Get(instance);
  Require(attempt->State() == QuestState::STARTED, PlxUserAC::PLAYER_QUEST_NOT_STARTED);
  return attempt;
}

bool Journal::IsLocked(const QuestType& quest) const {
  return quest.after.Any([&](PlxOID earlier) { return !done.Contains(earlier); });
}

bool Journal::IsUsedUp(const QuestType& quest) const {
  const auto latest = OfQuest(quest.oid);
  if (!latest || latest->State() != QuestState::CLOSED || quest.repeats == Repeats::Always) return false;
  return quest.repeats == Repeats::Never || latest->record->completedDate->Date() == Clock::UtcNow().Date();
}

int Journal::Progress(const Attempt& attempt, const Goal& goal) const {
  if (goal.kind == Goal::Kind::Event) return attempt.events.Get(goal.expression);
  if (goal.kind == Goal::Kind::Item) return attempt.Quantity(goal.object);
  const auto step = OfQuest(goal.object);
  return step && step->State() == QuestState::CLOSED ? 1 : 0;
}

Ref<QuestType> TypeOf(Sandbox& sandbox, const Attempt& attempt) {
  return Require(sandbox.GetCatalogue().Find(kQuests, attempt.record->questID), PlxUserAC::QUEST_NOT_IN_CMS);
}

void CheckGoals(Sandbox& sandbox, Attempt& attempt) {
  PlxPlayerQuest& record = *attempt.record;
  const Journal& journal = sandbox.Saved().Of<Journal>(record.playerId);
  const List<Goal> goals = GoalsOf(sandbox.GetCatalogue(), *TypeOf(sandbox, attempt));
  const auto isMet = [&](const Goal& goal) { return journal.Progress(attempt, goal) >= goal.count; };
  if (attempt.State() != QuestState::STARTED || goals.IsEmpty() || !goals.All(isMet)) return;

  attempt.SetState(QuestState::COMPLETED);
  record.completedDate = Clock::UtcNow();
  const auto push = Notification(PlxNotificationTypes::QUEST_COMPLETED, record.playerId);
  push->Body()->objectID = push->Body()->sendingObjectID = record.oid;
  push->Body()->objectID2 = record.questID;
  sandbox.Push(record.playerId, push);
}

int AddCapped(int count, int more) {
  return static_cast<int>(std::min<int64_t>(int64_t{count} + more, std::numeric_limits<int>::max()));
}

}  // namespace pelluna::sandbox
