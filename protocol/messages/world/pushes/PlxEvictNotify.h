#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxEvictNotify, outside it so that a header can declare it.
struct PlxEvictNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxEvictNotifyRequest() = default;
  PlxEvictNotifyRequest(PlxOID vid, PlxOID lid) : vid(vid), lid(lid) {}

  PlxOID vid;
  PlxOID lid;

  void Fields(Wire& wire) override;
};

struct PlxEvictNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::EVICT;
  static constexpr const char* kChannel = "PlxEvictNotify";

  using PlxRequest = PlxEvictNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxEvictNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
