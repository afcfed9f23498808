/*
 * Defines the request and the answer exchanged under the START_QUEST message type. The request
 * names the player quest, quest and location and brings along spawned items; the answer has a
 * started flag, its own list of spawned items, the confirmed players and the host.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxSpawnedItem;

/// The answer of PlxStartQuestSvc, outside it so that a header can declare it.
struct PlxStartQuestSvcResponse : PlxClientService::PlxResponse {
  // Separate from the lists below it: check this flag and do not infer a start from spawned items
  // being present.
  bool isStarted = false;
  List<Ref<PlxSpawnedItem>> spawnedItems;
  List<PlxOID> confirmedPlayers;
  PlxOID hostPlayerID;

  void Fields(Wire& wire) override;
};

struct PlxStartQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::START_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId, List<Ref<PlxSpawnedItem>> spawnedItems)
        : playerQuestId(playerQuestId),
          questId(questId),
          locationId(locationId),
          spawnedItems(std::move(spawnedItems)) {}

    PlxOID playerQuestId;
    PlxOID questId;
    PlxOID locationId;
    List<Ref<PlxSpawnedItem>> spawnedItems;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxStartQuestSvcResponse;
};

}  // namespace pelluna
