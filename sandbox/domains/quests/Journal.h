#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "sandbox/domains/quests/Awards.h"
#include "sandbox/domains/quests/QuestType.h"

namespace pelluna::sandbox {

using QuestState = PlxQuestState::PlxValue;

/// A player's latest go at a quest.
struct Attempt : PlxTransportObject {
  Ref<PlxPlayerQuest> record;
  /// How often each event has been reported.
  Map<String, int> events;
  List<Ref<PlxPlayerQuestObject>> objects;

  QuestState State() const { return record->State(); }
  void SetState(QuestState state) { record->questState = static_cast<int>(state); }
  bool IsClosed() const;
  int Quantity(PlxOID itemType) const;
  /// The one object of that item, which is made with quantity 0 when there is none.
  Ref<PlxPlayerQuestObject> ObjectOf(Sandbox& sandbox, PlxOID itemType);

  void Fields(Wire& wire) override { wire(record, events, objects); }
};

/// A player's quests.
struct Journal : PlxTransportObject {
  static constexpr const char* kName = "journal";
  /// At most one for each template.
  List<Ref<Attempt>> attempts;
  /// The templates that have ever been closed with success.
  List<PlxOID> done;

  /// None when the player has not taken the quest.
  Ref<Attempt> OfQuest(PlxOID quest) const;
  Ref<Attempt> Find(PlxOID instance) const;
  /// Refuses the call when the instance is not this player's.
  Ref<Attempt> Get(PlxOID instance) const { return Require(Find(instance), PlxUserAC::PLAYER_QUEST_INVALID); }
  /// The same, for one that has to be under way.
  Ref<Attempt> Started(PlxOID instance) const;

  bool IsLocked(const QuestType& quest) const;
  /// Whether it has been done and does not repeat yet.
  bool IsUsedUp(const QuestType& quest) const;
  int Progress(const Attempt& attempt, const Goal& goal) const;

  void Fields(Wire& wire) override { wire(attempts, done); }
};

/// A new instance of the quest for the calling player, in place of any earlier one. Refuses a locked or used-up quest.
Ref<Attempt> Begin(Call& call, const QuestType& quest);
/// Closes a completed instance and gives the player what it pays.
Granted Redeem(Sandbox& sandbox, PlxOID player, Attempt& attempt);
/// Refuses the call when the world no longer has the quest.
Ref<QuestType> TypeOf(Sandbox& sandbox, const Attempt& attempt);
/// How far the instance has come towards the goal: for one that players share, what all of them have done together,
/// by which it completes.
int64_t GoalProgress(Sandbox& sandbox, const Attempt& attempt, const Goal& goal);
/// Completes a started quest whose goals are all met, and tells the player.
void CheckGoals(Sandbox& sandbox, Attempt& attempt);
/// Adds to a count that the client chose the step of, without overflowing.
int AddCapped(int count, int more);
/// Adds an awarded item to a started instance's own items, tells the player that the instance collected it, and
/// completes the instance when that meets its goals.
void CollectInto(Sandbox& sandbox, PlxOID player, Attempt& attempt, PlxOID item, int count);

}  // namespace pelluna::sandbox
