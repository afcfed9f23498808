#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of PlxMoveObjectNotify, outside it so that a header can declare it.
struct PlxMoveObjectNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxMoveObjectNotifyRequest() = default;
  PlxMoveObjectNotifyRequest(PlxOID oid, PlxOID lid, int lver, Ref<PlxPosition> pos, Ref<PlxQth> qth)
      : oid(oid), lid(lid), lver(lver), pos(std::move(pos)), qth(std::move(qth)) {}

  PlxOID oid;
  PlxOID lid;
  int lver = 0;
  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;

  void Fields(Wire& wire) override;
};

/// The client does not accept it from a server.
struct PlxMoveObjectNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::MOVE_OBJECT;
  static constexpr const char* kChannel = "PlxMoveObjectNotify";

  using PlxRequest = PlxMoveObjectNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxMoveObjectNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
