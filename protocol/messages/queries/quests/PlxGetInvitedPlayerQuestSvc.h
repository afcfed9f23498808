#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;
class PlxSynchronizableObject;

struct PlxGetInvitedPlayerQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_INVITED_PLAYER_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID inviteePlayerID, PlxOID playerQuestID, PlxOID locationID)
        : inviteePlayerID(inviteePlayerID), playerQuestID(playerQuestID), locationID(locationID) {}

    PlxOID inviteePlayerID;
    PlxOID playerQuestID;
    PlxOID locationID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerQuest> playerQuest;
    bool isLocation = false;
    List<Ref<PlxSynchronizableObject>> synchronizableObjects;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
