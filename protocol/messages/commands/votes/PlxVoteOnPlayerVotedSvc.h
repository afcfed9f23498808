/*
 * Casts votes on an entry given by its owner, instance and instance type. The reply refers to the
 * entry and says whether voting is possible.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerVoted;

/// The client does not send it.
struct PlxVoteOnPlayerVotedSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::VOTE_ON_PLAYER_VOTED;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Four PlxOID parameters stand in a row, with the vote type last of them, so a swap would
    // compile.
    PlxRequest(PlxOID ownerID, PlxOID instanceID, PlxOID instanceTypeID, PlxOID voteTypeID, int votes)
        : ownerID(ownerID),
          instanceID(instanceID),
          instanceTypeID(instanceTypeID),
          voteTypeID(voteTypeID),
          votes(votes) {}

    PlxOID ownerID;
    PlxOID instanceID;
    PlxOID instanceTypeID;
    PlxOID voteTypeID;
    // Starts at 0, so a request made with the default constructor casts no votes until this is
    // set.
    int votes = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerVoted> playerVoted;
    bool canVote = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
