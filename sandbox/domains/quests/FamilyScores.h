#pragma once

#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The rules of a score award (a quest with `scores`): each level is reached when the player's statistic comes to its
/// score, and is claimed once by adding its item to the instance. The instance's rules name the levels still to be
/// claimed, as "FamilyScore" with the score and the player's progress, and as "Family.Score.Level" and the level's
/// number, counted from 1, with the item that claims it.
inline constexpr const char* kLevelRule = "FamilyScore";
inline constexpr const char* kLevelObjective = "Family.Score.Level";

/// Adds the levels still to be claimed to an instance's rules.
void AddScoreLevels(Call& call, const QuestType& quest, const Attempt& attempt, const List<String>& expressions,
                    const Ref<PlxRuleProperty>& tree);
/// The awards of the level that the item claims; none for an item that claims no level. Refuses a level that is out
/// of reach or claimed already.
Granted ClaimScoreLevel(Call& call, const QuestType& quest, const Attempt& attempt, PlxOID item);

}  // namespace pelluna::sandbox
