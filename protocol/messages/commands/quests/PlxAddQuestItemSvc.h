#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"

namespace pelluna {

/// The answer of PlxAddQuestItemSvc, outside it so that a header can declare it.
struct PlxAddQuestItemSvcResponse : PlxClientService::PlxResponse {
  List<Ref<PlxPlayerQuestObject>> questInventory;
  List<Ref<PlxQuestAwardElement>> questAwardElements;

  void Fields(Wire& wire) override { wire(questInventory, questAwardElements); }
};

struct PlxAddQuestItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_QUEST_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestId, PlxOID questId, PlxOID itemInstanceID, PlxOID itemId,
               Ref<PlxEncryptedString> count, String spawnPoint, Ref<PlxObjectPosition> objectPosition, int ordinal,
               PlxOID placedNpcId, bool returnRewards)
        : playerQuestId(playerQuestId),
          questId(questId),
          itemInstanceID(itemInstanceID),
          itemId(itemId),
          count(std::move(count)),
          spawnPoint(std::move(spawnPoint)),
          objectPosition(std::move(objectPosition)),
          ordinal(ordinal),
          placedNpcId(placedNpcId),
          returnRewards(returnRewards) {}

    PlxOID playerQuestId;
    PlxOID questId;
    PlxOID itemInstanceID;
    PlxOID itemId;
    Ref<PlxEncryptedString> count;
    String spawnPoint;
    Ref<PlxObjectPosition> objectPosition;
    int ordinal = 0;
    PlxOID placedNpcId;
    bool returnRewards = false;

    void Fields(Wire& wire) override {
      wire(playerQuestId, questId, itemInstanceID, itemId, count, spawnPoint, objectPosition, ordinal, placedNpcId,
           returnRewards);
    }
  };

  using PlxResponse = PlxAddQuestItemSvcResponse;
};

}  // namespace pelluna
