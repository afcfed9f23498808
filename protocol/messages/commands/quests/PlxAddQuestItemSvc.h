/*
 * Defines the request and the answer exchanged under the ADD_QUEST_ITEM message type. The request
 * identifies the player quest, the quest and the item by PlxOID and adds a count, a spawn point
 * and a position; the answer brings back a list of quest objects and a list of award elements.
 * Both records override Fields to hand their members to a Wire.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// Forward declarations are enough because the records hold these types only through Ref; code that
// touches their members has to include the full headers.
class PlxEncryptedString;
class PlxObjectPosition;
class PlxPlayerQuestObject;
class PlxQuestAwardElement;

/// The answer of PlxAddQuestItemSvc, outside it so that a header can declare it.
struct PlxAddQuestItemSvcResponse : PlxClientService::PlxResponse {
  List<Ref<PlxPlayerQuestObject>> questInventory;
  List<Ref<PlxQuestAwardElement>> questAwardElements;

  void Fields(Wire& wire) override;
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
    // Held as a PlxEncryptedString and not as an int, so a plain number has to be wrapped before
    // it goes in.
    Ref<PlxEncryptedString> count;
    String spawnPoint;
    Ref<PlxObjectPosition> objectPosition;
    int ordinal = 0;
    PlxOID placedNpcId;
    bool returnRewards = false;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxAddQuestItemSvcResponse;
};

}  // namespace pelluna
