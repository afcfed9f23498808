/*
 * Sends a single id, `pid`, as a sync notification. The values given to the notify's constructor
 * go straight to a constructor of the body, and Body() hands that body back in its own type.
 */
#pragma once

#include "protocol/messages/world/PlxSyncNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxHeartbeatNotify : PlxSyncNotify {
  static constexpr int kType = PlxSyncMessageTypes::HEARTBEAT_NOTIFY;

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID pid) : pid(pid) {}

    PlxOID pid;

    void Fields(Wire& wire) override;
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxHeartbeatNotify(const Values&... values) : PlxSyncNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
