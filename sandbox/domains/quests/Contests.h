#pragma once

#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "sandbox/domains/quests/QuestType.h"

namespace pelluna::sandbox {

/// A contest's entries of every player, those it holds from the start among them, each with its place by size (the
/// biggest first, the earlier of two alike). Of those players only, when any are named, and within the places asked
/// for, where 0 bounds nothing.
List<Ref<PlxPlayerQuestObject>> ContestEntries(Sandbox& sandbox, const QuestType& contest,
                                               const PlxGetQuestItemsSvc::PlxRequest& request);

}  // namespace pelluna::sandbox
