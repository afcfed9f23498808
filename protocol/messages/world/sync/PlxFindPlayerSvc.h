/*
 * Pairs a request holding one uid with a response that holds two ids and a position.
 */
#pragma once

#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;

struct PlxFindPlayerSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::FIND_PLAYER;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID uid) : uid(uid) {}

    PlxOID uid;

    void Fields(Wire& wire) override;
  };

  // Has no constructor that takes values, unlike the request, so its members are set after it is
  // created.
  struct PlxResponse : PlxSyncService::PlxResponse {
    PlxOID vid;
    PlxOID lid;
    Ref<PlxPosition> position;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
