/*
 * Gives items to a player quest as pairs of an id and an int. The request has the same fields as
 * PlxContributeCompetitionItemSvc's, but the response adds none, so it has no result for each
 * item.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;

struct PlxContributeItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CONTRIBUTE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, List<Ref<PlxOIDIntPair>> playerItemsMap)
        : playerQuestID(playerQuestID), playerItemsMap(std::move(playerItemsMap)) {}

    PlxOID playerQuestID;  // the player quest that receives the items
    List<Ref<PlxOIDIntPair>> playerItemsMap;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
