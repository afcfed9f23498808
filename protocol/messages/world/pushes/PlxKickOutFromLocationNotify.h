#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxKickOutFromLocationNotify, outside it so that a header can declare it.
struct PlxKickOutFromLocationNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxKickOutFromLocationNotifyRequest() = default;
  PlxKickOutFromLocationNotifyRequest(PlxOID vid, PlxOID lid) : vid(vid), lid(lid) {}

  PlxOID vid;
  PlxOID lid;

  void Fields(Wire& wire) override;
};

struct PlxKickOutFromLocationNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::KICK_OUT_FROM_LOCATION;
  static constexpr const char* kChannel = "PlxKickOutFromLocationNotify";

  using PlxRequest = PlxKickOutFromLocationNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxKickOutFromLocationNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
