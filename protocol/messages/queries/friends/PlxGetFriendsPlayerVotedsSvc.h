/*
 * Sends a list of friend ids and gets back one flat list of votes.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerVoted;

/// The client does not send it.
struct PlxGetFriendsPlayerVotedsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIENDS_PLAYER_VOTEDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The list is taken by value and moved into the member, so a caller that is done with its own
    // list can move it in as well.
    explicit PlxRequest(List<PlxOID> friendOIDs) : friendOIDs(std::move(friendOIDs)) {}

    List<PlxOID> friendOIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The votes are not grouped by the ids that were asked for, and the record does not tie an
    // entry to a position in friendOIDs.
    List<Ref<PlxPlayerVoted>> playerVoteList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
