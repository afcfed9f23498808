/*
 * Sends OnClosePopin upwards with its own object as the argument, and leaves the removal to the
 * receiver.
 */
#include "world/social/chat/ChatSafetyMsg.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatSafetyMsg);

void ChatSafetyMsg::Describe(Type<ChatSafetyMsg>& type) { type.Operation("ClosePopin", &ChatSafetyMsg::ClosePopin); }

void ChatSafetyMsg::ClosePopin() { Object()->SendUp("OnClosePopin", Object()); }

}  // namespace pelluna
