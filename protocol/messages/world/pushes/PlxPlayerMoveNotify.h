/*
 * Carries a player's position update: the message's constructor passes its values to a new body,
 * Body() gives that body back under its own type, and the body's Fields hands the members to the
 * codec.
 */
#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// Forward declarations are enough for the Ref members; code that reads inside either object needs
// that object's own header.
class PlxPosition;
class PlxQth;

/// The body of PlxPlayerMoveNotify, outside it so that a header can declare it.
struct PlxPlayerMoveNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxPlayerMoveNotifyRequest() = default;
  PlxPlayerMoveNotifyRequest(PlxOID pid, PlxOID playervillagerid, bool lcp, Ref<PlxPosition> pos, Ref<PlxQth> qth,
                             uint8_t seq, bool teleport)
      : pid(pid),
        playervillagerid(playervillagerid),
        lcp(lcp),
        pos(std::move(pos)),
        qth(std::move(qth)),
        seq(seq),
        teleport(teleport) {}

  PlxOID pid;
  PlxOID playervillagerid;
  bool lcp = false;
  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;
  // Eight bits wide, so it holds 0 to 255, and an int of 256 converted to it becomes 0.
  uint8_t seq = 0;
  bool teleport = false;

  void Fields(Wire& wire) override;
};

struct PlxPlayerMoveNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::MOVE_PLAYER;
  static constexpr const char* kChannel = "PlxPlayerMoveNotify";

  using PlxRequest = PlxPlayerMoveNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxPlayerMoveNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
