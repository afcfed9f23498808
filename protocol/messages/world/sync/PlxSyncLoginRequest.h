#pragma once

#include "core/text/String.h"
#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of a login to the sync server, and of the login again on a new connection.
struct PlxSyncLoginRequest : PlxSyncService::PlxRequest {
  PlxSyncLoginRequest() = default;
  PlxSyncLoginRequest(PlxOID uid, String token, int maxVisSize)
      : uid(uid), token(std::move(token)), maxVisSize(maxVisSize) {}

  PlxOID uid;
  String token;
  int maxVisSize = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
