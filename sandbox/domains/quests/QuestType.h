#pragma once

#include "protocol/model/quests/PlxQuest.h"
#include "sandbox/domains/quests/Awards.h"
#include "sandbox/domains/quests/Exchanges.h"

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
  /// An item of the category "Trophy", given with the first paid play that scores at least `trophyScore` to a player
  /// who holds none.
  PlxOID trophy;
  int trophyScore = 0;
};

enum class Repeats { Never, Daily, Always };

/// One rung of a season's ladder.
struct SeasonLevel {
  /// The season's points that reach it.
  int points = 0;
  List<Award> free;
  /// For a player with the season's pass only.
  List<Award> premium;
  /// What a claim adds to the season: one unit marks that award as claimed.
  PlxOID freeClaim;
  PlxOID premiumClaim;
};

/// A level of a score award: reaching the score lets the player claim its awards once, with its item (FamilyScores.h).
struct ScoreLevel {
  int score = 0;
  PlxOID claim;
  List<Award> awards;
};

/// An entry that a contest holds from the start: who entered which item, of what size in percent above normal.
struct ContestEntry {
  String player;
  PlxOID item;
  int size = 0;
};

/// A quest template (docs/quests.md).
struct QuestType : PlxQuest {
  String hierarchy;
  List<Goal> goals;
  /// Given when it is closed after success.
  List<Award> awards;
  EventAwards eventAwards;
  /// It is locked until these have been done.
  List<PlxOID> after;
  /// It is locked until it starts. Once it ends it is offered no more, and an instance still open then fails, with
  /// those of its steps (Windows.h).
  std::optional<DateTime> starts;
  std::optional<DateTime> ends;
  Repeats repeats = Repeats::Never;
  std::optional<GameTerms> game;
  /// A shared game that a character offers asks first: the player joins its match on accepting, not on creating.
  bool asksToJoin = false;
  /// A group game that a player may play only so often a day; 0 for no limit.
  int playsPerDay = 0;
  /// A quest that hands something out when asked, as the fortune teller's ticket: how many times an instance may
  /// ("Harvest", each one a "Do.Harvest").
  int harvests = 0;
  /// How long, in seconds, a group game waits for its players to gather; 0 when it tells none.
  int gatherTime = 0;
  /// A collection quest holds an object for each item of this category that the player owns ("DataContainer").
  PlxOID holds;
  /// Those of them that are first placed, in this order (ordinal 1 and on).
  List<PlxOID> arranged;
  /// A season's ladder, lowest first ("Season").
  List<SeasonLevel> levels;
  /// A party: one instance that players join to watch its owner, whoever takes it first.
  bool isParty = false;
  /// A daily award: what each day of the row gives when it is claimed, one claim a day (DailyAwards.h).
  List<List<Award>> days;
  /// The levels of a score award, in ascending score, and the statistic that reaches them.
  List<ScoreLevel> scoreLevels;
  PlxOID scoreStat;
  /// A contest: its entries, of every player, are placed by size.
  bool isContest = false;
  List<ContestEntry> contestEntries;
  /// A timed event's prizes, and what they cost.
  ExchangeTerms exchange;
  /// A mailbox award: how many "MailboxAward" items wait in each new instance, one for each claim (Mailbox.h).
  int parcels = 0;
  /// The store that buys what the player has found, out of the instance's own items (Stores.h). "Do.Keep" takes the
  /// finds into the dock instead; after either event the instance starts finding anew, and it never completes.
  PlxOID buyer;
  /// A dig, whose finds are claimed one "Do.Claim" at a time, after the digging as well: slag is traded in, and a
  /// claimed gem goes to this quest, which buys it (QuestProgress.cpp).
  PlxOID claimsTo;
};

extern const Section<QuestType> kQuests;

/// The player's own home, as a place of a quest.
inline constexpr PlxOID kHomeLocation{4, 81, 0, 9220251};

/// The event that ends a play, and a quest that names no goal.
inline constexpr const char* kFinishEvent = "Do.Finish";
/// What a quest with a `buyer` hears when the player keeps what was found, and when the find starts again.
inline constexpr const char* kKeepEvent = "Do.Keep";
inline constexpr const char* kResetEvent = "Do.Reset";
/// What a dig hears for each find that is claimed from it.
inline constexpr const char* kClaimEvent = "Do.Claim";

/// An expression is a name, which qualifiers may follow after "@". The sandbox goes by the name alone.
String NameIn(const String& expression);

List<Ref<QuestType>> ChildrenOf(Catalogue& catalogue, PlxOID parent);
/// The quest's own goals and its steps; without either, the finishing event. A game has none and never ends.
List<Goal> GoalsOf(Catalogue& catalogue, const QuestType& quest);

}  // namespace pelluna::sandbox
