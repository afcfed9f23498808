#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuestObject;

struct PlxGetQuestItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestId, List<PlxOID> playerIDs, std::optional<int> ordinalStart,
               std::optional<int> ordinalEnd, bool closedQuest)
        : playerQuestId(playerQuestId),
          playerIDs(std::move(playerIDs)),
          ordinalStart(ordinalStart),
          ordinalEnd(ordinalEnd),
          closedQuest(closedQuest) {}

    PlxOID playerQuestId;
    List<PlxOID> playerIDs;
    std::optional<int> ordinalStart;
    std::optional<int> ordinalEnd;
    bool closedQuest = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerQuestObject>> playerQuestObjects;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
