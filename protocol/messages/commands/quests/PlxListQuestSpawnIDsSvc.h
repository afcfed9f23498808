/*
 * Asks about one player quest and its quest, and answers with two object lists, one of spawned
 * items and one of PlxItem.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItem;
class PlxSpawnedItem;

/// The client does not send it.
struct PlxListQuestSpawnIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_QUEST_SPAWN_IDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, PlxOID questID) : playerQuestID(playerQuestID), questID(questID) {}

    PlxOID playerQuestID;
    PlxOID questID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerQuestID;
    // Despite the name, the elements are Refs to PlxSpawnedItem objects and not PlxOID values.
    List<Ref<PlxSpawnedItem>> spawnIDs;
    List<Ref<PlxItem>> items;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
