#pragma once

#include <string>

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxReserveState;

/// The body of PlxReserveObjectNotify, outside it so that a header can declare it.
struct PlxReserveObjectNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxReserveObjectNotifyRequest() = default;
  explicit PlxReserveObjectNotifyRequest(Ref<PlxReserveState> reserveState) : reserveState(std::move(reserveState)) {}

  Ref<PlxReserveState> reserveState;

  void Fields(Wire& wire) override;
};

struct PlxReserveObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::RESERVE_OBJECT;
  static constexpr const char* kChannel = "PlxReserveObjectNotify";

  using PlxRequest = PlxReserveObjectNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxReserveObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
