/*
 * Sends one number, `exitType`, under the logout message type; a default request carries 0, and
 * the answer adds no fields.
 */
#pragma once

#include "protocol/messages/world/PlxSyncService.h"

namespace pelluna {

struct PlxSyncLogoutSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::LOGOUT;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(int exitType) : exitType(exitType) {}

    int exitType = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
