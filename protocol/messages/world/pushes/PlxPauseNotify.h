#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxPauseNotify, outside it so that a header can declare it.
struct PlxPauseNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxPauseNotifyRequest() = default;
  PlxPauseNotifyRequest(PlxOID npcID, PlxOID pauserID) : npcID(npcID), pauserID(pauserID) {}

  PlxOID npcID;
  PlxOID pauserID;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxPauseNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::PAUSE;
  static constexpr const char* kChannel = "PlxPauseNotify";

  using PlxRequest = PlxPauseNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxPauseNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
