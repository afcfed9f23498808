/*
 * Turns each entry of the "quests" section into a QuestType and answers questions about how quests
 * hang together. The reader below sets the template's fields in order, using small helpers for the
 * parent, goals, places, repeats and game terms, and throws FormatError on values that contradict
 * each other. Once the catalogue is filled, ChildrenOf finds steps through the parentId stored
 * here, and GoalsOf joins those steps with the goals that were read.
 */
#include "sandbox/domains/quests/QuestType.h"

#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/places/Zones.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Seasons.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/domains/things/Stores.h"

namespace pelluna::sandbox {
namespace {

/// How many may watch one party.
constexpr int kPartySize = 50;

/// The parents that the client knows by their ids, such as that of the timed events.
const Section<PlxZqObject> kQuestGroups("questGroups", PlxZqObjectTypes::RULE_EVENT, [](const Entry&, PlxZqObject&) {});

// Looks up all six ways of naming a parent and keeps those that gave an id. An entry with both
// "zone" and "stepOf" is refused; one with none of the six yields a none id, which marks a quest
// without a parent.
PlxOID ReadParent(const Entry& entry) {
  const List<PlxOID> named = {kZones.Id(entry["zone"]),        kBuildings.Id(entry["building"]),
                              kNpcs.Id(entry["npc"]),          kQuests.Id(entry["stepOf"]),
                              kQuestGroups.Id(entry["group"]), kSpecies.Id(entry["species"])};
  const auto parents = named.Where([](PlxOID id) { return !id.IsNone(); });
  if (parents.Count() > 1) throw FormatError("a quest has one parent at most");
  return parents.FirstOrDefault();
}

/// The places where a quest shows its things: zones, or "Home" for the player's own.
List<PlxOID> ReadPlaces(const Entry& entry) {
  auto places = List<PlxOID>::Create();
  if (!entry) return places;
  for (const Entry& place : entry.Items()) places.Add(place.Text() == "Home" ? kHomeLocation : kZones.Id(place));
  return places;
}

// An item is looked for first, so an entry with both an item and an event becomes an item goal.
// Item "Shell" with rule "Collectable" and count 3 gives an Item goal named "Collectable" for the
// id of "Shell", three times; without a rule its name is "Shell".
Goal ReadGoal(const Entry& entry, PlxOID quest) {
  const int count = entry["count"].Int(1);
  // An item may count under a rule of another name, such as "Collectable", by which the client asks for it.
  if (const Entry item = entry["item"])
    return {Goal::Kind::Item, entry["rule"].Text(item.Text()), kItems.Id(item), count};
  // An event may be met at a character, whom an in-world quest then marks.
  const PlxOID at = entry["npc"] ? kNpcs.Id(entry["npc"]) : quest;
  if (const Entry event = entry["event"]) return {Goal::Kind::Event, event.Text(), at, count};
  throw FormatError("a goal names an event or an item");
}

Repeats ReadRepeats(const Entry& entry) {
  const String word = entry.Text("never");
  if (word == "never") return Repeats::Never;
  if (word == "daily") return Repeats::Daily;
  if (word == "always") return Repeats::Always;
  throw FormatError("a quest repeats never, daily or always");
}

GameTerms ReadGame(const Entry& entry) {
  // These four values fill GameTerms by position, so they must keep the order in which its first
  // members are declared. All are ints, and a swap would still compile.
  GameTerms terms = {entry["plays"].Int(5), entry["pointRatio"].Int(1), entry["goodScore"].Int(),
                     entry["players"].Int(1)};
  if (const Entry& trophy = entry["trophy"]) {
    terms.trophy = kItems.Id(trophy["item"]);
    terms.trophyScore = trophy["score"].Int();
  }
  if (terms.pointRatio < 1) throw FormatError("a pointRatio is at least 1");
  if (terms.players < 1) throw FormatError("a game has at least one player");
  return terms;
}

}  // namespace

const Section<QuestType> kQuests("quests", PlxZqObjectTypes::QUEST, [](const Entry& entry, QuestType& quest) {
  // The game comes first because the default type, the player counts and the repeats below depend
  // on it.
  if (entry["game"]) quest.game = ReadGame(entry["game"]);
  quest.questType = entry["type"].Text(quest.game ? "SingleScore" : "Passive");
  quest.hierarchy = entry["hierarchy"].Text(entry.Name());
  quest.parentId = ReadParent(entry);
  quest.ordinal = entry["ordinal"].Int();
  quest.singleSession = entry["singleSession"].Bool();
  quest.epoints = static_cast<float>(entry["price"].Number());
  // For a game the count comes from its own terms, and a "players" beside "game" is not read.
  quest.minPlayers = quest.maxPlayers = quest.game ? quest.game->players : entry["players"].Int(1);
  if (quest.maxPlayers < 1) throw FormatError("a quest has at least one player");
  // With 4 players, leaving out "minPlayers" demands all 4, while 2 allows a range of 2 to 4.
  quest.minPlayers = entry["minPlayers"].Int(quest.maxPlayers);
  if (quest.minPlayers < 1 || quest.minPlayers > quest.maxPlayers)
    throw FormatError("a quest needs at least one player and no more than it takes");
  // This holds for a character's single-player quest too, so the handlers test isMultiplayer along
  // with it.
  quest.asksToJoin = static_cast<bool>(entry["npc"]);
  quest.playsPerDay = entry["playsPerDay"].Int();
  if (quest.playsPerDay < 0) throw FormatError("a quest allows no fewer than no plays");
  quest.harvests = entry["harvests"].Int();
  if (quest.harvests < 0) throw FormatError("a quest hands out no fewer than no harvests");
  quest.gatherTime = entry["gatherTime"].Int();
  if (quest.gatherTime < 0) throw FormatError("a group game waits no less than no time");
  quest.isParty = entry["party"].Bool();
  // Done after the check of minPlayers, which therefore still compares with the number in the
  // entry. Since the size is above one, a party also counts as multiplayer below.
  if (quest.isParty) quest.maxPlayers = kPartySize;
  quest.isMultiplayer = quest.maxPlayers > 1;
  // An event goal without a character points at quest.oid, so the id must be set before this
  // reader runs.
  for (const Entry& goal : entry["goals"].Items()) quest.goals.Add(ReadGoal(goal, quest.oid));
  quest.awards = ReadAwards(entry["awards"]);
  quest.eventAwards = ReadEventAwards(entry["events"]);
  quest.after = kQuests.Ids(entry["after"]);
  if (const Entry starts = entry["starts"]) quest.starts = starts.Date();
  if (const Entry ends = entry["ends"]) quest.ends = ends.Date();
  if (quest.starts && quest.ends && *quest.ends <= *quest.starts) throw FormatError("a quest ends after it starts");
  // Games and parties ignore the "repeats" word altogether, so even an unknown one raises no error
  // there.
  quest.repeats = quest.game || quest.isParty ? Repeats::Always : ReadRepeats(entry["repeats"]);
  quest.holds = kCategories.Id(entry["holds"]);
  quest.arranged = kItems.Ids(entry["arranged"]);
  quest.contextPath = ReadPlaces(entry["places"]);
  quest.levels = ReadLevels(entry["levels"]);
  for (const Entry& day : entry["days"].Items()) quest.days.Add(ReadAwards(day));
  for (const Entry& level : entry["scores"].Items())
    quest.scoreLevels.Add({level["score"].Int(), kItems.Id(level["item"]), ReadAwards(level["awards"])});
  // Levels may be written in any order: scores 300, 100, 200 end up as 100, 200, 300.
  quest.scoreLevels.SortBy([](const ScoreLevel& level) { return level.score; });
  quest.scoreStat = kStats.Id(entry["stat"]);
  quest.isContest = static_cast<bool>(entry["contest"]);
  if (entry["contest"].IsMap()) {
    for (const Entry& standing : entry["contest"]["entries"].Items())
      quest.contestEntries.Add({standing["player"].Text(), kItems.Id(standing["item"]), standing["size"].Int()});
  }
  quest.exchange = ReadExchange(entry["exchange"]);
  quest.parcels = entry["mailbox"].Int();
  if (quest.parcels < 0) throw FormatError("a mailbox holds no fewer than no awards");
  quest.buyer = kStores.Id(entry["buyer"]);
  quest.claimsTo = kQuests.Id(entry["claimsTo"]);
});

// "Do.Finish@x" gives "Do.Finish". Without an "@" the search yields npos, and substr then keeps
// the whole text.
String NameIn(const String& expression) { return expression.View().substr(0, expression.View().find('@')); }

// Gives direct children only; ForgetWithSteps recurses to reach deeper ones. A none parent matches
// nothing, as otherwise it would match every quest that has no parent.
List<Ref<QuestType>> ChildrenOf(Catalogue& catalogue, PlxOID parent) {
  return catalogue.All(kQuests).Where([&](const auto& quest) { return parent && quest->parentId == parent; });
}

List<Goal> GoalsOf(Catalogue& catalogue, const QuestType& quest) {
  // Returns before the default goal is added, so an empty list means a game.
  if (quest.game) return {};
  List<Goal> goals = quest.goals.Clone();
  // A season's weeks are the ways to its points, which alone end it: the client closes none of them, so a season that
  // waited for them could never end.
  if (quest.levels.IsEmpty()) {
    for (const auto& step : ChildrenOf(catalogue, quest.oid)) goals.Add({Goal::Kind::Step, step->hierarchy, step->oid});
  }
  // A quest with two steps and no goals of its own already has two Step goals here and gets no
  // finishing event.
  if (goals.IsEmpty()) goals.Add({Goal::Kind::Event, kFinishEvent, quest.oid});
  return goals;
}

}  // namespace pelluna::sandbox
