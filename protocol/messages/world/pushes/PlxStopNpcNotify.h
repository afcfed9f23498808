#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxStopNpcNotify, outside it so that a header can declare it.
struct PlxStopNpcNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxStopNpcNotifyRequest() = default;
  PlxStopNpcNotifyRequest(PlxOID npcID, PlxOID vid) : npcID(npcID), vid(vid) {}

  PlxOID npcID;
  PlxOID vid;

  void Fields(Wire& wire) override;
};

struct PlxStopNpcNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::STOP_NPC;
  static constexpr const char* kChannel = "PlxStopNpcNotify";

  using PlxRequest = PlxStopNpcNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxStopNpcNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
