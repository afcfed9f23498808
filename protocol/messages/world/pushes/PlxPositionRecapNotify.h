/*
 * Carries a player's position together with a time offset and a list of further positions, in a
 * body that the message's constructor builds and Body() returns under its own type.
 */
#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of PlxPositionRecapNotify, outside it so that a header can declare it.
struct PlxPositionRecapNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxPositionRecapNotifyRequest() = default;
  // The parameters stand in the order in which Fields lists the members, so a new field belongs at
  // the same place in both.
  PlxPositionRecapNotifyRequest(PlxOID pid, PlxOID pvid, bool lcp, int64_t timeOffset, Ref<PlxPosition> pos,
                                List<Ref<PlxPosition>> wpos, Ref<PlxQth> qth, uint8_t seq)
      : pid(pid),
        pvid(pvid),
        lcp(lcp),
        timeOffset(timeOffset),
        pos(std::move(pos)),
        wpos(std::move(wpos)),
        qth(std::move(qth)),
        seq(seq) {}

  PlxOID pid;
  PlxOID pvid;
  bool lcp = false;
  // The initialisers here and on the flag and seq give a body built without values known contents.
  int64_t timeOffset = 0;
  Ref<PlxPosition> pos;
  List<Ref<PlxPosition>> wpos;
  Ref<PlxQth> qth;
  uint8_t seq = 0;

  void Fields(Wire& wire) override;
};

struct PlxPositionRecapNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::POS_RECAP;
  static constexpr const char* kChannel = "PlxPositionRecapNotify";

  using PlxRequest = PlxPositionRecapNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxPositionRecapNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
