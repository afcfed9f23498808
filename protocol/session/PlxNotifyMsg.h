#pragma once

#include "protocol/session/PlxRequestMessage.h"

namespace pelluna {

/// A one-way message: a server's push, or a client's notification to the sync server. A subclass sets the header's
/// service class and message type.
class PlxNotifyMsg : public PlxRequestMessage {
 public:
  struct PlxRequest : PlxService::PlxRequest {};

  explicit PlxNotifyMsg(Ref<PlxRequest> body) : PlxNotifyMsg(MessageHeader(), std::move(body)) {}
  PlxNotifyMsg(MessageHeader header, Ref<PlxRequest> body, bool discardable = false)
      : PlxRequestMessage(std::move(header), std::move(body)) {
    Header().flags |= PlxHeaderFlags::Notify;
    Header().SetDiscardable(discardable);
  }
};

}  // namespace pelluna
