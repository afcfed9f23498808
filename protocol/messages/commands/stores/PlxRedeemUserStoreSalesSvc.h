/*
 * Redeems the sales of a user store, named by its container, and gets two balances back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRedeemUserStoreSalesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REDEEM_USER_STORE_SALES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerContainerID) : playerContainerID(playerContainerID) {}

    PlxOID playerContainerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Both balances start at 0, so a 0 alone does not show whether the answer was filled in.
    int storeBalance = 0;
    int moneyBalance = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
