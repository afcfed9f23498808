/*
 * Carries an emote with its time, target and parameters as a sync message, in a nested body that
 * the constructor fills and Body() returns under its own type.
 */
#pragma once

#include "protocol/messages/world/PlxSyncNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxEmoteNotify : PlxSyncNotify {
  static constexpr int kType = PlxSyncMessageTypes::EMOTE;

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    // Four of the six parameters are PlxOID, so the compiler cannot catch a swap of, say, uid and
    // vid.
    PlxRequest(PlxOID emoteID, int time, PlxOID targetID, String parameters, PlxOID uid, PlxOID vid)
        : emoteID(emoteID), time(time), targetID(targetID), parameters(std::move(parameters)), uid(uid), vid(vid) {}

    PlxOID emoteID;
    int time = 0;
    PlxOID targetID;
    String parameters;
    PlxOID uid;
    PlxOID vid;

    void Fields(Wire& wire) override;
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxEmoteNotify(const Values&... values) : PlxSyncNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
