#pragma once

#include "protocol/messages/world/PlxSyncService.h"

namespace pelluna {

struct PlxSyncReLoginSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::RELOGIN;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID uid, String token, int maxVisSize) : uid(uid), token(std::move(token)), maxVisSize(maxVisSize) {}

    PlxOID uid;
    String token;
    int maxVisSize = 0;

    void Fields(Wire& wire) override { wire(uid, token, maxVisSize); }
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
