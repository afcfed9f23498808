/*
 * Gives items to a player quest as pairs of an id and an int, and gets back pairs of an id and a
 * boolean.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDBooleanPair;
struct PlxOIDIntPair;

struct PlxContributeCompetitionItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CONTRIBUTE_COMPETITION_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, List<Ref<PlxOIDIntPair>> playerItemsMap)
        : playerQuestID(playerQuestID), playerItemsMap(std::move(playerItemsMap)) {}

    PlxOID playerQuestID;
    List<Ref<PlxOIDIntPair>> playerItemsMap;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Has the same name as the request's field but another element type, so one list cannot stand
    // in for the other.
    List<Ref<PlxOIDBooleanPair>> playerItemsMap;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
