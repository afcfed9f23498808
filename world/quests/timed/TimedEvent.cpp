/*
 * Satisfies the quest view interface without holding a quest: asking for one throws.
 */
#include "world/quests/timed/TimedEvent.h"

#include "core/diagnostics/Error.h"

namespace pelluna {

PELLUNA_COMPONENT(TimedEvent);

Weak<QuestController> TimedEvent::GetQuestController() const {
  throw NotImplementedError("A timed event does not keep its quest");
}

}  // namespace pelluna
