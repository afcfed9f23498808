#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

/// The body of PlxChangeServerNotify, outside it so that a header can declare it.
struct PlxChangeServerNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChangeServerNotifyRequest() = default;
  PlxChangeServerNotifyRequest(String ip, String token) : ip(std::move(ip)), token(std::move(token)) {}

  String ip;
  String token;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxChangeServerNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHANGE_SERVER;
  static constexpr const char* kChannel = "PlxChangeServerNotify";

  using PlxRequest = PlxChangeServerNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangeServerNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
