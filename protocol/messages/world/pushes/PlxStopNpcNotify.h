#pragma once

#include "protocol/messages/world/PlxClientNotify.h"

namespace pelluna {

struct PlxStopNpcNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::STOP_NPC;
  static constexpr const char* kChannel = "PlxStopNpcNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID npcID, PlxOID vid) : npcID(npcID), vid(vid) {}

    PlxOID npcID;
    PlxOID vid;

    void Fields(Wire& wire) override { wire(npcID, vid); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxStopNpcNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
