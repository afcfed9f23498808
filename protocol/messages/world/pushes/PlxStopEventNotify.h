#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxStopEventNotify, outside it so that a header can declare it.
struct PlxStopEventNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxStopEventNotifyRequest() = default;
  explicit PlxStopEventNotifyRequest(PlxOID oid) : oid(oid) {}

  PlxOID oid;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxStopEventNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::STOP_EVENT;
  static constexpr const char* kChannel = "PlxStopEventNotify";

  using PlxRequest = PlxStopEventNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxStopEventNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
