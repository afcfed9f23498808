#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeWeightNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"

namespace pelluna {

/// The body of PlxInterestListNotify, outside it so that a header can declare it.
struct PlxInterestListNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxInterestListNotifyRequest() = default;
  PlxInterestListNotifyRequest(List<Ref<PlxAddPlayerNotify::PlxRequest>> adds,
                               List<Ref<PlxChangeWeightNotify::PlxRequest>> changes,
                               List<Ref<PlxRemovePlayerNotify::PlxRequest>> removes)
      : adds(std::move(adds)), changes(std::move(changes)), removes(std::move(removes)) {}

  List<Ref<PlxAddPlayerNotify::PlxRequest>> adds;
  List<Ref<PlxChangeWeightNotify::PlxRequest>> changes;
  List<Ref<PlxRemovePlayerNotify::PlxRequest>> removes;

  void Fields(Wire& wire) override;
};

/// Which players the client should see from now on, the player included.
struct PlxInterestListNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::INT_LIST;
  static constexpr const char* kChannel = "PlxInterestListNotify";

  using PlxRequest = PlxInterestListNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxInterestListNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
