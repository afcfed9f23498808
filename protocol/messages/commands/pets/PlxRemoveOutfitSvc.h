#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveOutfitSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_OUTFIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerAvatarOutfitId) : playerAvatarOutfitId(playerAvatarOutfitId) {}

    PlxOID playerAvatarOutfitId;

    void Fields(Wire& wire) override { wire(playerAvatarOutfitId); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override { wire(isUpdated); }
  };
};

}  // namespace pelluna
