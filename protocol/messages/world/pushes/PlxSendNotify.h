#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxSendNotify, outside it so that a header can declare it.
struct PlxSendNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxSendNotifyRequest() = default;
  explicit PlxSendNotifyRequest(PlxOID nid) : nid(nid) {}

  PlxOID nid;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxSendNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::SEND_NOTIFY;
  static constexpr const char* kChannel = "PlxSendNotify";

  using PlxRequest = PlxSendNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxSendNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
