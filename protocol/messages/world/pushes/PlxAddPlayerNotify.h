/*
 * Carries one player's ids, version, weight, type and villagers to the client. The wrapper's
 * constructor builds the body and hands it with kType to PlxClientNotify, and Body() gives it back
 * with its own type. The interest list and minimap pushes put the same body, without its wrapper,
 * in their lists.
 */
#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// A declaration is enough here, since the header holds villagers only through Ref.
class PlxPlayerVillager;

/// The body of PlxAddPlayerNotify, outside it so that a header can declare it.
struct PlxAddPlayerNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxAddPlayerNotifyRequest() = default;
  PlxAddPlayerNotifyRequest(PlxOID pid, int64_t ver, PlxOID lid, bool lcp, int weight, int type,
                            List<Ref<PlxPlayerVillager>> playerVillagers)
      : pid(pid),
        ver(ver),
        lid(lid),
        lcp(lcp),
        weight(weight),
        type(type),
        playerVillagers(std::move(playerVillagers)) {}

  PlxOID pid;
  int64_t ver = 0;
  PlxOID lid;
  bool lcp = false;
  int weight = 0;
  int type = 0;
  List<Ref<PlxPlayerVillager>> playerVillagers;

  void Fields(Wire& wire) override;
};

struct PlxAddPlayerNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::ADD_PLAYER;
  static constexpr const char* kChannel = "PlxAddPlayerNotify";

  using PlxRequest = PlxAddPlayerNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxAddPlayerNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
