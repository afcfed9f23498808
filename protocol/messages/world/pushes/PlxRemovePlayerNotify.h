#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxRemovePlayerNotify, outside it so that a header can declare it.
struct PlxRemovePlayerNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxRemovePlayerNotifyRequest() = default;
  PlxRemovePlayerNotifyRequest(PlxOID pid, PlxOID lid, PlxOID playerVillagerId, bool lcp, int type)
      : pid(pid), lid(lid), playerVillagerId(playerVillagerId), lcp(lcp), type(type) {}

  PlxOID pid;
  PlxOID lid;
  PlxOID playerVillagerId;
  bool lcp = false;
  int type = 0;

  void Fields(Wire& wire) override;
};

struct PlxRemovePlayerNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::REMOVE_PLAYER;
  static constexpr const char* kChannel = "PlxRemovePlayerNotify";

  // Values of type.
  static constexpr int EXIT_TYPE_NORMAL = 1;
  static constexpr int EXIT_TYPE_LOGOUT = 2;
  static constexpr int EXIT_TYPE_FILTER = 3;
  static constexpr int EXIT_TYPE_DISCONN = 4;
  static constexpr int EXIT_TYPE_EVICT = 5;
  static constexpr int EXIT_TYPE_LOC_CLOSE = 6;

  using PlxRequest = PlxRemovePlayerNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxRemovePlayerNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
