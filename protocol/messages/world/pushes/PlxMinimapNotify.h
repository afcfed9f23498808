#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"

namespace pelluna {

/// The body of PlxMinimapNotify, outside it so that a header can declare it.
struct PlxMinimapNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxMinimapNotifyRequest() = default;
  explicit PlxMinimapNotifyRequest(List<Ref<PlxAddPlayerNotify::PlxRequest>> players) : players(std::move(players)) {}

  List<Ref<PlxAddPlayerNotify::PlxRequest>> players;

  void Fields(Wire& wire) override;
};

struct PlxMinimapNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::MINIMAP;
  static constexpr const char* kChannel = "PlxMinimapNotify";

  using PlxRequest = PlxMinimapNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxMinimapNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
