#pragma once

#include "protocol/model/quests/PlxQuest.h"
#include "sandbox/domains/quests/Awards.h"

namespace pelluna::sandbox {

/// One thing that a quest asks for: an event, a quest item or a finished step, some number of times.
struct Goal {
  enum class Kind { Event, Item, Step };

  Kind kind = Kind::Event;
  /// The name of the event, the item or the step.
  String expression;
  /// The item or the step; for an event, the quest itself.
  PlxOID object;
  int count = 1;
};

/// How a mini-game pays.
struct GameTerms {
  int playsPerDay = 0;
  /// Points to the coin.
  int pointRatio = 1;
  int goodScore = 0;
  /// More than one share one instance, which starts when they are all there.
  int players = 1;
};

enum class Repeats { Never, Daily, Always };

/// A quest template (docs/quests.md).
struct QuestType : PlxQuest {
  String hierarchy;
  List<Goal> goals;
  /// Given when it is closed after success.
  List<Award> awards;
  EventAwards eventAwards;
  /// It is locked until these have been done.
  List<PlxOID> after;
  Repeats repeats = Repeats::Never;
  std::optional<GameTerms> game;
  /// A collection quest holds an object for each item of this category that the player owns ("DataContainer").
  PlxOID holds;
  /// Those of them that are first placed, in this order (ordinal 1 and on).
  List<PlxOID> arranged;
  /// A party: one instance that players join to watch its owner, whoever takes it first.
  bool isParty = false;
};

extern const Section<QuestType> kQuests;

/// The event that ends a play, and a quest that names no goal.
inline constexpr const char* kFinishEvent = "Do.Finish";

List<Ref<QuestType>> ChildrenOf(Catalogue& catalogue, PlxOID parent);
/// The quest's own goals and its steps; without either, the finishing event. A game has none and never ends.
List<Goal> GoalsOf(Catalogue& catalogue, const QuestType& quest);

}  // namespace pelluna::sandbox
