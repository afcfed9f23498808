#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/world/PlxReserveState.h"

namespace pelluna {

struct PlxReserveObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::RESERVE_OBJECT;
  static constexpr const char* kChannel = "PlxReserveObjectNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxReserveState> reserveState) : reserveState(std::move(reserveState)) {}

    Ref<PlxReserveState> reserveState;

    void Fields(Wire& wire) override { wire(reserveState); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxReserveObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
