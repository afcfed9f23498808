#pragma once

#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// A claim of a mailbox award uses up one of the award items that the quest holds, if it holds one.
void UseUpClaimedAward(Call& call, Attempt& attempt, const String& event, PlxOID item);

}  // namespace pelluna::sandbox
