#pragma once

#include <string>

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxObjectNotifyBody.h"

namespace pelluna {

/// The body of PlxAddObjectNotify, outside it so that a header can declare it.
struct PlxAddObjectNotifyRequest : PlxObjectStateNotifyBody {
  using PlxObjectStateNotifyBody::PlxObjectStateNotifyBody;
};

struct PlxAddObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::ADD_OBJECT;
  static constexpr const char* kChannel = "PlxAddObjectNotify";

  using PlxRequest = PlxAddObjectNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxAddObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
