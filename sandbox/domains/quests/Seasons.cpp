/*
 * Runs a season's ladder of rewards, whose state is kept as item quantities in the player's
 * attempt: one item counts the points, and each level has a free and a premium claim item that
 * marks its prize as taken. ReadLevels checks the ladder's order, on which CloseSeason depends.
 * OpenSeason sets up the points item, GrantSeasonPoints adds to it, and SeasonMaps shows the state
 * as rules. Prizes are paid by ClaimSeasonLevel on request and by CloseSeason for what is left.
 */
#include "sandbox/domains/quests/Seasons.h"

#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Rules.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

// A count of 1 means that the goal is met as soon as the claim item is held.
Goal ClaimGoal(Catalogue& catalogue, PlxOID claim) { return {Goal::Kind::Item, catalogue.NameOf(claim), claim, 1}; }

// An object may be present with a quantity of 0, which does not count as having it.
bool HasItemNamed(Catalogue& catalogue, const Attempt& attempt, const char* name) {
  return attempt.objects.Any(
      [&](const auto& object) { return object->quantity > 0 && catalogue.NameOf(object->objectId) == name; });
}

int PointsOf(Catalogue& catalogue, const Attempt& attempt) {
  const auto points =
      attempt.objects.Find([&](const auto& object) { return catalogue.NameOf(object->objectId) == kSeasonPoints; });
  return points ? points->quantity : 0;
}

/// The season above a task, through its episodes.
Ref<Attempt> SeasonAbove(Sandbox& sandbox, const Journal& journal, PlxOID instance) {
  // The climb begins at the instance itself and stops at the nearest quest with levels. A quest
  // that the catalogue lacks is passed over, and the climb continues through its parent.
  for (auto attempt = journal.Find(instance); attempt; attempt = journal.Find(attempt->record->parentPlayerQuestID)) {
    const auto quest = sandbox.GetCatalogue().Find(kQuests, attempt->record->questID);
    if (quest && !quest->levels.IsEmpty()) return attempt;
  }
  return nullptr;
}

}  // namespace

List<SeasonLevel> ReadLevels(const Entry& entry) {
  List<SeasonLevel> levels;
  for (const Entry& line : entry.Items()) {
    SeasonLevel level{line["points"].Int(), ReadAwards(line["free"]), ReadAwards(line["premium"]),
                      kItems.Id(line["freeClaim"]), kItems.Id(line["premiumClaim"])};
    // ClaimSeasonLevel recognises a level by its claims and treats one without them as not found.
    if (!level.freeClaim || !level.premiumClaim) throw FormatError("a season's level names both of its claims");
    // Equal points are allowed: 20, 20, 50 is accepted, while 50, 20 is refused.
    if (!levels.IsEmpty() && level.points < levels.Last().points)
      throw FormatError("a season's levels need more points as they go up");
    levels.Add(level);
  }
  return levels;
}

List<Ref<PlxRuleProperty>> SeasonMaps(Catalogue& catalogue, const QuestType& quest, const Journal& journal,
                                      const Ref<Attempt>& attempt) {
  auto maps = List<Ref<PlxRuleProperty>>::Create();
  if (quest.levels.IsEmpty()) return maps;
  const PlxOID pointsItem = catalogue.IdOf(kItems, kSeasonPoints);
  // Without an attempt the ladder is shown with no points and no claims.
  const int points = attempt ? PointsOf(catalogue, *attempt) : 0;
  const auto progress = [&](const Goal& goal) { return attempt ? journal.Progress(*attempt, goal) : 0; };
  for (int order = 0; order < quest.levels.Count(); ++order) {
    const SeasonLevel& level = quest.levels[order];
    const Goal free = ClaimGoal(catalogue, level.freeClaim);
    const Goal premium = ClaimGoal(catalogue, level.premiumClaim);
    // With 25 points, a level at 20 is satisfied and one at 50 shows 25 of 50.
    const Goal reach{Goal::Kind::Item, kSeasonPoints, pointsItem, level.points};
    maps.Add(AwardRuleMap(catalogue, order, {GoalRule(free, progress(free)), GoalRule(reach, points)}, level.free));
    // The premium map carries its claim alone; the points are told by the free map with the same
    // order.
    maps.Add(AwardRuleMap(catalogue, order, {GoalRule(premium, progress(premium))}, level.premium));
  }
  return maps;
}

std::optional<Granted> ClaimSeasonLevel(Call& call, const Attempt& attempt, PlxOID itemType) {
  Catalogue& catalogue = call.GetCatalogue();
  const auto quest = TypeOf(call.sandbox, attempt);
  if (quest->levels.IsEmpty()) return std::nullopt;
  // When no level has this item, the result names no claim, which the next check turns into an
  // error.
  const auto level = quest->levels.Find(
      [&](const SeasonLevel& each) { return each.freeClaim == itemType || each.premiumClaim == itemType; });
  // Points and the pass are the server's to give.
  Require(level.freeClaim || level.premiumClaim, PlxUserAC::ITEM_INVALID);
  // This bars a second claim once the item is in the attempt. The function sets no claim quantity
  // itself, unlike CloseSeason.
  Require(attempt.Quantity(itemType) == 0, PlxUserAC::QUEST_ALREADY_COMPLETED);
  Require(PointsOf(catalogue, attempt) >= level.points, PlxUserAC::QUEST_STATE_INVALID);
  const bool isPremium = itemType == level.premiumClaim;
  Require(!isPremium || HasItemNamed(catalogue, attempt, kSeasonPass), PlxUserAC::QUEST_NOT_PURCHASABLE);
  return Grant(call.sandbox, call.player, isPremium ? level.premium : level.free, attempt.record->oid);
}

Granted CloseSeason(Sandbox& sandbox, PlxOID player, Attempt& season) {
  auto granted = Granted::Create();
  const auto quest = TypeOf(sandbox, season);
  Catalogue& catalogue = sandbox.GetCatalogue();
  const int points = PointsOf(catalogue, season);
  const bool hasPass = HasItemNamed(catalogue, season, kSeasonPass);
  for (const SeasonLevel& level : quest->levels) {
    // Later levels need at least as many points, so the first one out of reach ends the loop. With
    // 60 points and levels at 20, 50 and 100, the first two are handled.
    if (points < level.points) break;
    for (const auto& [claim, awards] :
         {std::pair(level.freeClaim, &level.free), std::pair(level.premiumClaim, &level.premium)}) {
      if (season.Quantity(claim) > 0 || (claim == level.premiumClaim && !hasPass)) continue;
      // Marking the claim makes a second call skip this prize.
      season.ObjectOf(sandbox, claim)->quantity = 1;
      granted.AddRange(Grant(sandbox, player, *awards, season.record->oid));
    }
  }
  return granted;
}

void OpenSeason(Sandbox& sandbox, const QuestType& quest, Attempt& season) {
  if (!quest.levels.IsEmpty()) season.ObjectOf(sandbox, sandbox.GetCatalogue().IdOf(kItems, kSeasonPoints));
}

// False also when no season lies above the sender, so the caller can still handle the award.
bool GrantSeasonPoints(Sandbox& sandbox, PlxOID player, const Award& award, PlxOID sender) {
  const auto item = sandbox.GetCatalogue().Find(kItems, award.what);
  if (!item || item->name != kSeasonPoints) return false;
  const auto season = SeasonAbove(sandbox, sandbox.Saved().Of<Journal>(player), sender);
  if (!season) return false;
  CollectInto(sandbox, player, *season, award.what, award.count);
  return true;
}

}  // namespace pelluna::sandbox
