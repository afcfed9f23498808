#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxObjectNotifyBody.h"

namespace pelluna {

/// The body of PlxRemoveObjectNotify, outside it so that a header can declare it.
struct PlxRemoveObjectNotifyRequest : PlxObjectNotifyBody {
  using PlxObjectNotifyBody::PlxObjectNotifyBody;
};

struct PlxRemoveObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::REMOVE_OBJECT;
  static constexpr const char* kChannel = "PlxRemoveObjectNotify";

  using PlxRequest = PlxRemoveObjectNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxRemoveObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
