#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxResumeNotify, outside it so that a header can declare it.
struct PlxResumeNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxResumeNotifyRequest() = default;
  PlxResumeNotifyRequest(PlxOID npcID, PlxOID pauserID) : npcID(npcID), pauserID(pauserID) {}

  PlxOID npcID;
  PlxOID pauserID;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxResumeNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::RESUME;
  static constexpr const char* kChannel = "PlxResumeNotify";

  using PlxRequest = PlxResumeNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxResumeNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
