/*
 * Rendering a message reports that chat bubbles are not built, then marks the bubble and destroys
 * its object.
 */
#include "world/characters/pets/ChatBubble.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatBubble);

void ChatBubble::RenderChatMessage(const String&, bool, bool, bool, const String&) {
  NotBuiltYet("chat bubbles");
  IsBeingDestroyed = true;
  Destroy(Object());
}

}  // namespace pelluna
