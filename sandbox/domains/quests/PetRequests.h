#pragma once

#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// Whether the quest is a wish of a pet or of a baby, which the pet meets by eating what it asked for, or a baby by
/// the care at its crib that it asked for.
bool IsPetRequest(const QuestType& quest);
/// A pet that has eaten an item meets the requests that ask for it.
void FeedRequests(Call& call, PlxOID itemType);
/// A baby cared for at its crib meets the requests that follow it and ask for that care.
void CareMeetsRequests(Call& call, PlxOID pet, PlxOID care);
/// A request ends when it is given up, and the client hears of it as of any other end.
void AnnounceAbandoned(Call& call, const Attempt& attempt);

}  // namespace pelluna::sandbox
