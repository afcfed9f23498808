/*
 * Sells items as pairs of id and int, with no store named in the request, and gets one price back.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;

/// Sells owned items, each with a quantity.
struct PlxSellItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SELL_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<Ref<PlxOIDIntPair>> playerItemsMap) : playerItemsMap(std::move(playerItemsMap)) {}

    List<Ref<PlxOIDIntPair>> playerItemsMap;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // 64 bits wide, unlike the int cost in PlxPurchaseQuestSvc, so narrowing it to int can lose
    // large values.
    int64_t sellPrice = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
