/*
 * Trades with one store in a single call: each offer in the request carries its own quantity, so
 * one list can hold purchases and sales together. The answer sorts the outcome by kind of object,
 * with returned things apart from purchased ones.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;
class PlxPlayerBuildObject;
class PlxPlayerItem;
class PlxPlayerMaze;
class PlxPlayerQuestObject;
class PlxStoreItem;

/// Buys offers of one store. A negative requestedQuantity sells the offer's playerItemsMap back.
struct PlxPurchaseItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PURCHASE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID storeID, List<Ref<PlxStoreItem>> items, PlxOID buybackFromContainerID,
               PlxOID buybackFromContainerTypeID)
        : storeID(storeID),
          items(std::move(items)),
          buybackFromContainerID(buybackFromContainerID),
          buybackFromContainerTypeID(buybackFromContainerTypeID) {}

    PlxOID storeID;
    List<Ref<PlxStoreItem>> items;
    // The container's id comes before the id of its type; both are PlxOID, so swapped arguments
    // would compile.
    PlxOID buybackFromContainerID;
    PlxOID buybackFromContainerTypeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int purchaseResponse = 0;
    List<Ref<PlxPlayerItem>> returnedPlayerItems;
    List<Ref<PlxPlayerItem>> purchasedPlayerItems;
    List<Ref<PlxPlayerBuildObject>> returnedPlayerBuildObjects;
    List<Ref<PlxPlayerBuildObject>> purchasedPlayerBuildObjects;
    // Mazes have a purchased list only, with no returned counterpart.
    List<Ref<PlxPlayerMaze>> purchasedPlayerMazes;
    // Avatars list purchased before returned, the reverse of items, build objects and quest
    // objects; Fields keeps this order.
    List<Ref<PlxPlayerAvatar>> purchasedPlayerAvatars;
    List<Ref<PlxPlayerAvatar>> returnedPlayerAvatars;
    List<Ref<PlxStoreItem>> processedStoreItems;
    List<Ref<PlxPlayerItem>> avatarAdoptionItems;
    List<Ref<PlxPlayerQuestObject>> returnedPlayerQuestItems;
    List<Ref<PlxPlayerQuestObject>> purchasedPlayerQuestItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
