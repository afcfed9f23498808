#include "world/characters/pets/ThoughtBubble.h"

#include "protocol/bus/NotificationService.h"

namespace pelluna {

void ThoughtBubble::Notify(Thought thought, const String& text) {
  NotificationService<Thought, String>::Notify(kChannel, thought, text);
}

}  // namespace pelluna
