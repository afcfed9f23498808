/*
 * Holds the rules for how a player's quest instances advance and complete. Events and items are
 * counted in an Attempt, Journal::Progress reads a goal's state from those counts or from another
 * quest's attempt, and CheckGoals compares it with the goal's count. An instance that belongs to a
 * match is measured by what its players did together. Code that changes a count has to call
 * CheckGoals afterwards, as CollectInto does, for the quest to complete.
 */
#include "sandbox/domains/quests/Journal.h"

#include <limits>

#include "core/time/Clock.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/quests/Windows.h"
#include "sandbox/domains/social/Leaderboards.h"

namespace pelluna::sandbox {

bool Attempt::IsClosed() const {
  return State() == QuestState::CLOSED || State() == QuestState::CLOSED_FAIL || State() == QuestState::CLOSED_ABORT;
}

// An item without an object counts as 0, and unlike ObjectOf this adds none.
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
  // Earlier quests are looked up in done, not in the attempts, so starting one of them again does
  // not lock this quest.
  return !HasBegun(quest) || quest.after.Any([&](PlxOID earlier) { return !done.Contains(earlier); });
}

bool Journal::IsUsedUp(const QuestType& quest) const {
  const auto latest = OfQuest(quest.oid);
  // Only a successful close uses a quest up; one that failed or was aborted can be taken again at
  // once.
  if (!latest || latest->State() != QuestState::CLOSED || quest.repeats == Repeats::Always) return false;
  // The day is that of completion, not of closing: a quest completed at 23:50 UTC and closed at
  // 00:10 is free again straight away. A CLOSED record must therefore carry completedDate, which
  // Complete sets.
  return quest.repeats == Repeats::Never || latest->record->completedDate->Date() == Clock::UtcNow().Date();
}

int Journal::Progress(const Attempt& attempt, const Goal& goal) const {
  if (goal.kind == Goal::Kind::Event) return attempt.events.Get(NameIn(goal.expression));
  if (goal.kind == Goal::Kind::Item) return attempt.Quantity(goal.object);
  // The remaining kind of goal names another quest, worth 1 while this player's latest attempt at
  // it is CLOSED and 0 otherwise, so such a goal can't ask for more than 1.
  const auto step = OfQuest(goal.object);
  return step && step->State() == QuestState::CLOSED ? 1 : 0;
}

Ref<QuestType> TypeOf(Sandbox& sandbox, const Attempt& attempt) {
  return Require(sandbox.GetCatalogue().Find(kQuests, attempt.record->questID), PlxUserAC::QUEST_NOT_IN_CMS);
}

namespace {

// Pays nothing itself. Callers check for STARTED first, since a second run would move
// completedDate and tell the player again.
void Complete(Sandbox& sandbox, Attempt& attempt) {
  PlxPlayerQuest& record = *attempt.record;
  attempt.SetState(QuestState::COMPLETED);
  record.completedDate = Clock::UtcNow();
  const auto push = Notification(PlxNotificationTypes::QUEST_COMPLETED, record.playerId);
  push->Body()->objectID = push->Body()->sendingObjectID = record.oid;
  push->Body()->objectID2 = record.questID;
  sandbox.Push(record.playerId, push);
}

/// What each of a match's players has done towards a goal, those who left too.
int64_t Together(Sandbox& sandbox, const Match& match, const Goal& goal) {
  // The sum is 64 bits wide because each player's count may already be at the int limit, and two
  // of those would overflow an int.
  int64_t sum = 0;
  for (const PlxOID player : match.everyone) {
    const Journal& journal = sandbox.Saved().Of<Journal>(player);
    if (const auto attempt = journal.Find(match.instance)) sum += journal.Progress(*attempt, goal);
  }
  return sum;
}

/// A quest that players share without a game of its own has goals that they meet together: what each of them has
/// done, those who left too, counts for all. Those still in it complete it at once, and each is ranked by their share.
void CheckSharedGoals(Sandbox& sandbox, Match& match, const List<Goal>& goals) {
  const auto attemptOf = [&](PlxOID player) { return sandbox.Saved().Of<Journal>(player).Find(match.instance); };
  // The goals must not be empty, as the test would then hold at once; CheckGoals sees to that.
  if (!goals.All([&](const Goal& goal) { return Together(sandbox, match, goal) >= goal.count; })) return;
  for (const PlxOID player : match.players) {
    const auto attempt = attemptOf(player);
    // A player whose instance is no longer under way is neither completed nor ranked again.
    if (!attempt || attempt->State() != QuestState::STARTED) continue;
    // With one goal of 10, players who did 7 and 3 meet it together and are ranked with 7 and 3.
    int share = 0;
    for (const Goal& goal : goals)
      share = AddCapped(share, sandbox.Saved().Of<Journal>(player).Progress(*attempt, goal));
    RecordBest(sandbox, match.quest, player, share);
    Complete(sandbox, *attempt);
  }
}

}  // namespace

int64_t GoalProgress(Sandbox& sandbox, const Attempt& attempt, const Goal& goal) {
  if (const auto match = MatchOf(sandbox, attempt.record->oid)) return Together(sandbox, *match, goal);
  return sandbox.Saved().Of<Journal>(attempt.record->playerId).Progress(attempt, goal);
}

void CollectInto(Sandbox& sandbox, PlxOID player, Attempt& attempt, PlxOID item, int count) {
  const auto object = attempt.ObjectOf(sandbox, item);
  object->quantity = AddCapped(object->quantity, count);
  const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, player);
  push->Body()->objectID = object->oid;
  push->Body()->objectID2 = item;
  push->Body()->sendingObjectID = attempt.record->oid;
  // This is the step, not the new total, and it stays the full count even where the total was
  // capped.
  push->Body()->quantity = count;
  // The client drops an item that seems older than its last reading, and its clock is only close to ours.
  push->Body()->currentServerTime = std::nullopt;
  sandbox.Push(player, push);
  // Comes after the push, so the player hears of the item before any completion that it brings
  // about.
  CheckGoals(sandbox, attempt);
}

void CheckGoals(Sandbox& sandbox, Attempt& attempt) {
  const Journal& journal = sandbox.Saved().Of<Journal>(attempt.record->playerId);
  const List<Goal> goals = GoalsOf(sandbox.GetCatalogue(), *TypeOf(sandbox, attempt));
  // Harmless to call after any change, since only a STARTED instance goes further. A quest without
  // goals is never completed here.
  if (attempt.State() != QuestState::STARTED || goals.IsEmpty()) return;
  if (const auto match = MatchOf(sandbox, attempt.record->oid)) return CheckSharedGoals(sandbox, *match, goals);
  if (goals.All([&](const Goal& goal) { return journal.Progress(attempt, goal) >= goal.count; }))
    Complete(sandbox, attempt);
}

int AddCapped(int count, int more) {
  // The sum is made in 64 bits before it is cut: 2147483647 and 5 more stay at 2147483647 instead
  // of overflowing.
  return static_cast<int>(std::min<int64_t>(int64_t{count} + more, std::numeric_limits<int>::max()));
}

}  // namespace pelluna::sandbox
