#pragma once

#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/quests/QuestType.h"

namespace pelluna::sandbox {

/// Whether the quest's time has come, and whether it has gone: a quest with no `starts` has always begun, one with no
/// `ends` never ends, unless it is a timed event whose exchange ends.
bool HasBegun(const QuestType& quest);
bool HasEnded(const QuestType& quest);
/// The unlock map that tells the client when the quest starts and ends, as rules on the date; none when it has
/// neither. A timed event's exchange that names its own end ends then.
List<Ref<PlxRuleProperty>> DateWindow(const QuestType& quest);

}  // namespace pelluna::sandbox
