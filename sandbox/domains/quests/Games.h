#pragma once

#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The statistics that the client reads of a game's parent, "Game.MaxPlays" and the rest. Empty for any other id.
List<Ref<PlxPlayerQuestObject>> GameStats(Sandbox& sandbox, PlxOID player, PlxOID parent);

/// Counts a play and pays for the score that was reported last. Past the day's plays that takes a game token; without
/// one, the play pays nothing. A game for one player is paid as it reports its end, one for several as each player
/// closes the completed instance.
Granted FinishPlay(Sandbox& sandbox, const QuestType& quest, Attempt& attempt);

/// Counts a play of a group game that allows only so many a day.
void CountGroupPlay(Sandbox& sandbox, PlxOID player, const QuestType& quest);
/// Whether the player has had today's plays of such a game. Never for one without a limit.
bool GroupPlaysUsedUp(Sandbox& sandbox, PlxOID player, const QuestType& quest);

}  // namespace pelluna::sandbox
