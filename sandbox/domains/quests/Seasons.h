#pragma once

#include <optional>

#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The item whose quantity in a season is the player's points; buying points buys it.
inline constexpr const char* kSeasonPoints = "Season.Level";
/// A season's item that stands for its premium pass, which only the server gives.
inline constexpr const char* kSeasonPass = "Season.PremiumToken";

/// A season's ladder: `[{points: 20, free: [...], premium: [...], freeClaim: ITEM, premiumClaim: ITEM}, ...]`.
List<SeasonLevel> ReadLevels(const Entry& entry);
/// Two maps for each level, with the ladder's order as their evaluation order: the points that reach it with the free
/// claim and its awards, and the premium claim with its awards.
List<Ref<PlxRuleProperty>> SeasonMaps(Catalogue& catalogue, const QuestType& quest, const Journal& journal,
                                      const Ref<Attempt>& attempt);
/// None for a quest that is no season. In a season, only a claim of a level that has been reached and not yet claimed
/// may be added, a premium one only with the pass; it gives that level's awards.
std::optional<Granted> ClaimSeasonLevel(Call& call, const Attempt& attempt, PlxOID itemType);
/// A season that closes pays the prizes of the levels that its player reached and did not claim, the premium ones with
/// the pass, since once it is closed nothing can be claimed of it: the top level's is reached as the season ends.
Granted CloseSeason(Sandbox& sandbox, PlxOID player, Attempt& season);
/// A season holds its points from the start, at 0, as the count that its views read.
void OpenSeason(Sandbox& sandbox, const QuestType& quest, Attempt& season);
/// Points that a season's task gives go to the season, and the player hears of them there. False for any other award.
bool GrantSeasonPoints(Sandbox& sandbox, PlxOID player, const Award& award, PlxOID sender);

}  // namespace pelluna::sandbox
