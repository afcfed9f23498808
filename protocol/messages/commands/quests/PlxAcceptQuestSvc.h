/*
 * Accepts a quest for the player, as its owner or not, and learns whether it was accepted, whether
 * it can start and be played, and who has joined.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The answer of PlxAcceptQuestSvc, outside it so that a header can declare it.
struct PlxAcceptQuestSvcResponse : PlxClientService::PlxResponse {
  bool isAccepted = false;
  bool canStart = false;
  bool canPlay = false;
  List<PlxOID> joinedPlayers;

  void Fields(Wire& wire) override;
};

// A nested type cannot be declared ahead from outside its class, so the answer stands alone above
// and the alias below keeps the usual PlxResponse name.
struct PlxAcceptQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACCEPT_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, PlxOID questID, PlxOID locationID, bool asOwner)
        : playerQuestID(playerQuestID), questID(questID), locationID(locationID), asOwner(asOwner) {}

    PlxOID playerQuestID;
    PlxOID questID;
    PlxOID locationID;
    bool asOwner = false;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxAcceptQuestSvcResponse;
};

}  // namespace pelluna
