#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/world/PlxActionState.h"

namespace pelluna {

struct PlxPlayerActionNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::ACTION;
  static constexpr const char* kChannel = "PlxPlayerActionNotify";

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxActionState> actionState) : actionState(std::move(actionState)) {}

    Ref<PlxActionState> actionState;

    void Fields(Wire& wire) override { wire(actionState); }
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxPlayerActionNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
