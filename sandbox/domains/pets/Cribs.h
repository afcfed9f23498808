#pragma once

#include "sandbox/domains/quests/QuestType.h"

namespace pelluna::sandbox {

struct Call;

/// The care of a baby at its crib counts towards its growing up: each goal item that the quest of its species gains
/// for one of the player's young pets is one task more, up to what the species asks, with the growth points of its
/// bonus (see Growth.h).
void CountCribCare(Call& call, const QuestType& quest, PlxOID itemId, PlxOID petId);

}  // namespace pelluna::sandbox
