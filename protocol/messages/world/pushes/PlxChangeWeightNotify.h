#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxChangeWeightNotify, outside it so that a header can declare it.
struct PlxChangeWeightNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChangeWeightNotifyRequest() = default;
  PlxChangeWeightNotifyRequest(PlxOID pid, int weight) : pid(pid), weight(weight) {}

  PlxOID pid;
  int weight = 0;

  void Fields(Wire& wire) override;
};

struct PlxChangeWeightNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHANGE_WEIGHT;
  static constexpr const char* kChannel = "PlxChangeWeightNotify";

  using PlxRequest = PlxChangeWeightNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangeWeightNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
