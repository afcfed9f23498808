#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxObjectNotifyBody.h"

namespace pelluna {

/// The body of PlxDestroyObjectNotify, outside it so that a header can declare it.
struct PlxDestroyObjectNotifyRequest : PlxObjectNotifyBody {
  using PlxObjectNotifyBody::PlxObjectNotifyBody;
};

struct PlxDestroyObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::DESTROY_OBJECT;
  static constexpr const char* kChannel = "PlxDestroyObjectNotify";

  using PlxRequest = PlxDestroyObjectNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxDestroyObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
