#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxOnlineStatusNotify, outside it so that a header can declare it.
struct PlxOnlineStatusNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxOnlineStatusNotifyRequest() = default;
  PlxOnlineStatusNotifyRequest(PlxOID pid, int status) : pid(pid), status(status) {}

  PlxOID pid;
  int status = 0;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxOnlineStatusNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::ONLINE_STATUS;
  static constexpr const char* kChannel = "PlxOnlineStatusNotify";

  using PlxRequest = PlxOnlineStatusNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxOnlineStatusNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
