#pragma once

#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The item of which a mailbox award holds one for each award that waits.
inline constexpr const char* kMailboxAwardItem = "MailboxAward";

/// A new instance of a mailbox award holds the awards that its quest sends.
void FillMailbox(Call& call, const QuestType& quest, Attempt& attempt);

/// A claim of a mailbox award uses up one of the award items that the quest holds, if it holds one.
void UseUpClaimedAward(Call& call, Attempt& attempt, const String& event, PlxOID item);

}  // namespace pelluna::sandbox
