/*
 * Claims a gift by its player gift id and gets that kind of id back along with the awards.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// A declaration is enough for the Ref in the list; AwardsFields.cpp includes the full type.
class PlxAssetContainer;

/// The client does not send it.
struct PlxClaimGiftSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CLAIM_GIFT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerGiftID) : playerGiftID(playerGiftID) {}

    PlxOID playerGiftID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerGiftID;
    List<Ref<PlxAssetContainer>> awards;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
