/*
 * Carries one move as a sync notification: the constructor builds the body from the values it is
 * given, and Body() returns it with its own type.
 */
#pragma once

#include "protocol/messages/world/PlxSyncNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// Declared only, because the body holds both through Ref; SyncFields.cpp includes their headers
// for the field list.
class PlxPosition;
class PlxQth;

struct PlxMoveNotify : PlxSyncNotify {
  static constexpr int kType = PlxSyncMessageTypes::MOVE_PLAYER;

  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxPosition> pos, Ref<PlxQth> qth, uint8_t seq, PlxOID uid, PlxOID vid, PlxOID playerVillagerID,
               bool teleport)
        : pos(std::move(pos)),
          qth(std::move(qth)),
          seq(seq),
          uid(uid),
          vid(vid),
          playerVillagerID(playerVillagerID),
          teleport(teleport) {}

    Ref<PlxPosition> pos;
    Ref<PlxQth> qth;
    // A single byte, so a number counted up in it goes from 255 back to 0.
    uint8_t seq = 0;
    PlxOID uid;
    PlxOID vid;
    PlxOID playerVillagerID;
    bool teleport = false;

    void Fields(Wire& wire) override;
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxMoveNotify(const Values&... values) : PlxSyncNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
