#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

/// The client does not accept it from a server.
struct PlxOnlineStatusNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::ONLINE_STATUS;
  static constexpr const char* kChannel = "PlxOnlineStatusNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID pid, int status) : pid(pid), status(status) {}

    PlxOID pid;
    int status = 0;

    void Fields(Wire& wire) override { wire(pid, status); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxOnlineStatusNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
