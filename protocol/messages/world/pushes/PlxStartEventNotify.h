#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxStartEventNotify, outside it so that a header can declare it.
struct PlxStartEventNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxStartEventNotifyRequest() = default;
  PlxStartEventNotifyRequest(PlxOID id, int ver) : id(id), ver(ver) {}

  PlxOID id;
  int ver = 0;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxStartEventNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::START_EVENT;
  static constexpr const char* kChannel = "PlxStartEventNotify";

  using PlxRequest = PlxStartEventNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxStartEventNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
