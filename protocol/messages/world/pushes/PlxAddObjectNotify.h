#pragma once

#include <string>

#include "core/collections/Map.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of PlxAddObjectNotify, outside it so that a header can declare it.
struct PlxAddObjectNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxAddObjectNotifyRequest() = default;
  PlxAddObjectNotifyRequest(PlxOID parentInstanceID, PlxOID instanceID, PlxOID templateID, PlxOID pid, PlxOID vid,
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
