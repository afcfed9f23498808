/*
 * Removes a whole outfit, named by its id alone, and gets a flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveOutfitSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_OUTFIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, because any PlxOID could otherwise convert silently into a request to remove an
    // outfit.
    explicit PlxRequest(PlxOID playerAvatarOutfitId) : playerAvatarOutfitId(playerAvatarOutfitId) {}

    PlxOID playerAvatarOutfitId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
