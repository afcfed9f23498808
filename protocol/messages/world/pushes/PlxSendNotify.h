#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

/// The client does not accept it from a server.
struct PlxSendNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::SEND_NOTIFY;
  static constexpr const char* kChannel = "PlxSendNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID nid) : nid(nid) {}

    PlxOID nid;

    void Fields(Wire& wire) override { wire(nid); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxSendNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
