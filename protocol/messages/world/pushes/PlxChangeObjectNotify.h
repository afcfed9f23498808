#pragma once

#include <string>

#include "core/collections/Map.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of PlxChangeObjectNotify, outside it so that a header can declare it.
struct PlxChangeObjectNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChangeObjectNotifyRequest() = default;
  PlxChangeObjectNotifyRequest(PlxOID parentInstanceID, PlxOID instanceID, PlxOID templateID, PlxOID pid, PlxOID vid,
                               PlxOID lid, int ver, Ref<PlxPosition> pos, Ref<PlxQth> qth, Map<String, String> state)
      : parentInstanceID(parentInstanceID),
        instanceID(instanceID),
        templateID(templateID),
        pid(pid),
        vid(vid),
        lid(lid),
        ver(ver),
        pos(std::move(pos)),
        qth(std::move(qth)),
        state(std::move(state)) {}

  PlxOID parentInstanceID;
  PlxOID instanceID;
  PlxOID templateID;
  PlxOID pid;
  PlxOID vid;
  PlxOID lid;
  int ver = 0;
  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;
  Map<String, String> state;

  void Fields(Wire& wire) override;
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
