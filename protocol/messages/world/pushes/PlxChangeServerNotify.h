#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

/// The client does not accept it from a server.
struct PlxChangeServerNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHANGE_SERVER;
  static constexpr const char* kChannel = "PlxChangeServerNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String ip, String token) : ip(std::move(ip)), token(std::move(token)) {}

    String ip;
    String token;

    void Fields(Wire& wire) override { wire(ip, token); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangeServerNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
