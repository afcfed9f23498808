/*
 * Passes its own object and category to the draw in ChatLongPressScript, which sends nothing for a
 * missing or empty category.
 */
#include "world/social/chat/SubChatButton.h"

#include "world/social/chat/ChatLongPressScript.h"

namespace pelluna {

PELLUNA_COMPONENT(SubChatButton);

void SubChatButton::Describe(Type<SubChatButton>& type) {
  type.Operation("SendMessageToController", &SubChatButton::SendMessageToController);
}

void SubChatButton::SendMessageToController() { ChatLongPressScript::SendRandomPhrase(Object(), category); }

}  // namespace pelluna
