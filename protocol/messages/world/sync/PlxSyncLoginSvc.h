#pragma once

#include "core/text/String.h"
#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSyncLoginSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::LOGIN;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID uid, String token, int maxVisSize) : uid(uid), token(std::move(token)), maxVisSize(maxVisSize) {}

    PlxOID uid;
    String token;
    int maxVisSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
