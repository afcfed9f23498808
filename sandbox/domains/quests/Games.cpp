/*
 * Keeps count of each player's plays and turns a finished game's score into awards. The counts
 * live in a saved PlayRecord, which single games share under their parent's id and group quests
 * with a daily limit keep under their own. FinishPlay updates the record and pays, GameStats
 * reports it as quest objects, and the group functions count plays and test the limit.
 */
#include "sandbox/domains/quests/Games.h"

#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/social/Leaderboards.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

constexpr PlxOID kToken{4, PlxZqObjectTypes::ITEM, 0, 9390546};
constexpr int kUnlimitedPlays = 999;

/// What one player has done in one game. It outlasts the game's quest instances.
struct PlayRecord : PlxZqObject {
  std::optional<DateTime> lastDay;
  int playsThatDay = 0;
  int totalPlays = 0;
  int topScore = 0;

  // The day's count is never reset by a timer: it simply reads as 0 once the UTC date differs from
  // lastDay.
  int PlaysToday() const { return lastDay == Clock::UtcNow().Date() ? playsThatDay : 0; }

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(lastDay, playsThatDay, totalPlays, topScore);
  }
};

struct PlayRecords : PlxTransportObject {
  static constexpr const char* kName = "plays";
  List<Ref<PlayRecord>> games;

  // Makes the record on first use, so even a reader such as GameStats can add an empty one to the
  // player's saved data.
  PlayRecord& Of(PlxOID parent) {
    if (const auto known = WithId(games, parent)) return *known;
    games.Add(New<PlayRecord>());
    games.Last()->oid = parent;
    return *games.Last();
  }

  void Fields(Wire& wire) override { wire(games); }
};

/// None when the player has no token.
Ref<PlxQuestAwardElement> TakeToken(Inventory& inventory, PlxOID sender) {
  // A token that the player has placed is passed over and does not pay for a play.
  const auto token =
      inventory.items.Find([](const auto& item) { return item->itemID == kToken && !item->IsItemPlaced(); });
  if (!token) return nullptr;
  inventory.Take(token->oid, 1);
  const auto element = New<PlxQuestAwardElement>();
  element->oid = kToken;
  element->delta = -1;
  element->objectType = PlxZqObjectTypes::INVENTORY;
  element->sendingObjectID = sender;
  element->playerItem = token;
  return element;
}

}  // namespace

List<Ref<PlxPlayerQuestObject>> GameStats(Sandbox& sandbox, PlxOID player, PlxOID parent) {
  Catalogue& catalogue = sandbox.GetCatalogue();
  auto stats = List<Ref<PlxPlayerQuestObject>>::Create();
  const auto quest = ChildrenOf(catalogue, parent).Find([](const auto& child) { return child->game.has_value(); });
  if (!quest) return stats;

  const PlayRecord& played = sandbox.Saved().Of<PlayRecords>(player).Of(parent);
  const std::pair<const char*, int> values[] = {
      {"Game.PointRatio", quest->game->pointRatio}, {"Game.MaxPlays", quest->game->playsPerDay},
      {"Game.GoodScore", quest->game->goodScore},   {"Game.Play", played.PlaysToday()},
      {"Game.TotalPlays", played.totalPlays},       {"Game.TopScore", played.topScore}};
  for (const auto& [name, value] : values) {
    const auto stat = New<PlxPlayerQuestObject>();
    stat->objectId = catalogue.IdOf(kItems, name);
    // The id is built from the statistic's own number instead of being drawn anew, so a statistic
    // keeps the same id from one call to the next.
    stat->oid = PlxOID(4, PlxZqObjectTypes::QUEST_INVENTORY, 0, stat->objectId.ObjectNumber());
    stat->playerId = player;
    stat->questId = stat->playerQuestId = parent;
    stat->quantity = value;
    stats.Add(stat);
  }
  return stats;
}

void CountGroupPlay(Sandbox& sandbox, PlxOID player, const QuestType& quest) {
  if (quest.playsPerDay < 1) return;
  PlayRecord& played = sandbox.Saved().Of<PlayRecords>(player).Of(quest.oid);
  // PlaysToday must be read before lastDay moves. After 5 plays yesterday this gives 1; with the
  // two lines swapped, yesterday's 5 would pass for today's and give 6.
  played.playsThatDay = played.PlaysToday() + 1;
  played.lastDay = Clock::UtcNow().Date();
  ++played.totalPlays;
}

bool GroupPlaysUsedUp(Sandbox& sandbox, PlxOID player, const QuestType& quest) {
  return quest.playsPerDay > 0 &&
         sandbox.Saved().Of<PlayRecords>(player).Of(quest.oid).PlaysToday() >= quest.playsPerDay;
}

Granted FinishPlay(Sandbox& sandbox, const QuestType& quest, Attempt& attempt) {
  Catalogue& catalogue = sandbox.GetCatalogue();
  const PlxOID player = attempt.record->playerId;
  const int score = attempt.Quantity(catalogue.IdOf(kItems, quest.isMultiplayer ? "Game.Group.Score" : "Game.Score"));
  // Whole coins only: at a ratio of 100, a score of 250 pays 2 and a score of 99 pays 0. The ratio
  // must not be 0.
  const int coins = score / quest.game->pointRatio;

  PlayRecord& played = sandbox.Saved().Of<PlayRecords>(player).Of(quest.parentId);
  // The best score and the total are kept before any early return, so a play that pays nothing
  // still counts towards them.
  played.topScore = std::max(played.topScore, score);
  RecordBest(sandbox, quest.oid, player, score);
  ++played.totalPlays;

  auto granted = Granted::Create();
  // A score too low for one coin uses up neither a play of the day nor a token.
  if (coins == 0) return granted;
  if (played.PlaysToday() < quest.game->playsPerDay || quest.game->playsPerDay == kUnlimitedPlays) {
    played.playsThatDay = played.PlaysToday() + 1;
    played.lastDay = Clock::UtcNow().Date();
  } else if (const auto token = TakeToken(sandbox.Saved().Of<Inventory>(player), attempt.record->oid)) {
    granted.Add(token);
  } else {
    return granted;
  }
  List<Award> awards = {{catalogue.IdOf(kStats, "Coins"), coins}};
  awards.AddRange(quest.awards);
  if (const GameTerms& terms = *quest.game; terms.trophy && score >= terms.trophyScore) {
    // Any copy held, placed or not, stops the trophy from being given again.
    const auto held = sandbox.Saved().Of<Inventory>(player).items.Find(
        [&](const auto& item) { return item->itemID == terms.trophy; });
    if (!held) awards.Add({terms.trophy, 1});
  }
  granted.AddRange(Grant(sandbox, player, awards, attempt.record->oid));
  return granted;
}

}  // namespace pelluna::sandbox
