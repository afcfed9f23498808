#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

/// The client does not accept it from a server.
struct PlxStopEventNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::STOP_EVENT;
  static constexpr const char* kChannel = "PlxStopEventNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID oid) : oid(oid) {}

    PlxOID oid;

    void Fields(Wire& wire) override { wire(oid); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxStopEventNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
