#include "protocol/messages/ServerMessageFactory.h"

#include "protocol/messages/MessageTables.h"

namespace pelluna {

Ref<PlxMessage> ServerMessageFactory::BuildMessage(const MessageHeader& header) {
  if (header.IsNotify()) {
    const NotifyClass* notification = MessageTables::FindNotify(header.svcClass, header.msgType);
    return notification ? notification->newMessage() : nullptr;
  }
  // The body of an unknown call stays unread. Its header is enough to answer it with an error.
  const CallClass* call = MessageTables::FindCall(header.svcClass, header.msgType);
  return New<PlxRequestMessage>(header, call ? call->newRequest() : New<PlxService::PlxRequest>());
}

}  // namespace pelluna
