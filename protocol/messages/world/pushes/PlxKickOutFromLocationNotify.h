#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

struct PlxKickOutFromLocationNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::KICK_OUT_FROM_LOCATION;
  static constexpr const char* kChannel = "PlxKickOutFromLocationNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID vid, PlxOID lid) : vid(vid), lid(lid) {}

    PlxOID vid;
    PlxOID lid;

    void Fields(Wire& wire) override { wire(vid, lid); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxKickOutFromLocationNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
