/*
 * Sends the ID of a player's vote entry with a withdraw flag. The reply has a count of votes and a
 * list of awards.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuestAwardElement;

/// The client does not send it.
struct PlxCompletePlayerVotedSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::COMPLETE_PLAYER_VOTED;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(bool isWithdraw, PlxOID playerVoteID) : isWithdraw(isWithdraw), playerVoteID(playerVoteID) {}

    // False until set, so a request made with the default constructor is not a withdrawal.
    bool isWithdraw = false;
    PlxOID playerVoteID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int votesReceived = 0;
    List<Ref<PlxQuestAwardElement>> awardSet;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
