#pragma once

#include <string>

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxObjectNotifyBody.h"

namespace pelluna {

/// The body of PlxChangeObjectNotify, outside it so that a header can declare it.
struct PlxChangeObjectNotifyRequest : PlxObjectStateNotifyBody {
  using PlxObjectStateNotifyBody::PlxObjectStateNotifyBody;
};

struct PlxChangeObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHANGE_OBJECT;
  static constexpr const char* kChannel = "PlxChangeObjectNotify";

  using PlxRequest = PlxChangeObjectNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangeObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
