#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxActionState;

/// The body of PlxPlayerActionNotify, outside it so that a header can declare it.
struct PlxPlayerActionNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxPlayerActionNotifyRequest() = default;
  explicit PlxPlayerActionNotifyRequest(Ref<PlxActionState> actionState) : actionState(std::move(actionState)) {}

  Ref<PlxActionState> actionState;

  void Fields(Wire& wire) override;
};

struct PlxPlayerActionNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::ACTION;
  static constexpr const char* kChannel = "PlxPlayerActionNotify";

  using PlxRequest = PlxPlayerActionNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxPlayerActionNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
