/*
 * Locks or unlocks a home, with a separate flag for sending visitors out, and gets back a status
 * flag.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxLockHomeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOCK_HOME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // For example, (true, false) asks for a lock without sending visitors out.
    PlxRequest(bool flag, bool evict) : flag(flag), evict(evict) {}

    bool flag = false;   // lock
    bool evict = false;  // send visitors out

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool status = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
