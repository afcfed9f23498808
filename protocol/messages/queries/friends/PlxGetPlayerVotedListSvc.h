/*
 * Requests a list of votes chosen by three ids, a limit and two further settings, and receives
 * them as PlxPlayerVoted objects.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerVoted;

struct PlxGetPlayerVotedListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_VOTED_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first three arguments share a type, and the int and bool arguments convert into each
    // other, so a wrong order can compile. With (a, b, c, 10, true, 2) the limit is 10,
    // retrieveBlob is true and type is 2.
    PlxRequest(PlxOID instanceID, PlxOID instanceTypeID, PlxOID voteTypeID, int limit, bool retrieveBlob, int type)
        : instanceID(instanceID),
          instanceTypeID(instanceTypeID),
          voteTypeID(voteTypeID),
          limit(limit),
          retrieveBlob(retrieveBlob),
          type(type) {}

    PlxOID instanceID;
    PlxOID instanceTypeID;
    PlxOID voteTypeID;
    int limit = 0;
    bool retrieveBlob = false;
    int type = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerVoted>> playervoteList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
