/*
 * Asks for stores by zone and character and gets PlxStore records, which hold a zoneId and an
 * npcId of their own.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxStore;

struct PlxListStoresSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_STORES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both ids are PlxOID, so only the order keeps zone and character apart.
    PlxRequest(PlxOID zoneID, PlxOID npcID) : zoneID(zoneID), npcID(npcID) {}

    PlxOID zoneID;
    PlxOID npcID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStore>> stores;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
