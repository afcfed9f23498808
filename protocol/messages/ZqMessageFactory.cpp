/*
 * Creates the empty message object that fits an incoming header on the client's side. The service
 * class separates the two kinds: Client marks a push, and the other classes mark the answer to a
 * call. Both look up their row in MessageTables and give null when the type has none.
 */
#include "protocol/messages/ZqMessageFactory.h"

#include "protocol/messages/MessageTables.h"
#include "protocol/session/PlxResponseMessage.h"

namespace pelluna {

Ref<PlxMessage> ZqMessageFactory::BuildMessage(const MessageHeader& header) {
  // Pushes must be split off first, because FindCall throws for the Client class.
  if (header.svcClass == ServiceClass::Client) {
    const NotifyClass* push = MessageTables::FindNotify(header.svcClass, header.msgType);
    return push ? push->newMessage() : nullptr;
  }
  const CallClass* call = MessageTables::FindCall(header.svcClass, header.msgType);
  // An answer has the type number of its call, so the call's row supplies the response body.
  // Unlike ServerMessageFactory, which wraps an unknown call in a plain request so that it can be
  // answered, this gives null for an unknown type.
  return call ? New<PlxResponseMessage>(header, call->newResponse()) : nullptr;
}

}  // namespace pelluna
