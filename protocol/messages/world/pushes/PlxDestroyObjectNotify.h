#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxDestroyObjectNotify, outside it so that a header can declare it.
struct PlxDestroyObjectNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxDestroyObjectNotifyRequest() = default;
  PlxDestroyObjectNotifyRequest(PlxOID parentInstanceID, PlxOID instanceID, PlxOID templateID, PlxOID pid, PlxOID vid,
                                PlxOID lid, int ver)
      : parentInstanceID(parentInstanceID),
        instanceID(instanceID),
        templateID(templateID),
        pid(pid),
        vid(vid),
        lid(lid),
        ver(ver) {}

  PlxOID parentInstanceID;
  PlxOID instanceID;
  PlxOID templateID;
  PlxOID pid;
  PlxOID vid;
  PlxOID lid;
  int ver = 0;

  void Fields(Wire& wire) override;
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
