/*
 * Sends an owner, an instance with its type and optional state, a list of item IDs, and the vote
 * and MIME types. The reply refers to the resulting entry and says whether voting is possible.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerVoted;

/// The client does not send it.
struct PlxCreatePlayerVotedSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CREATE_PLAYER_VOTED;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Five of the seven parameters are PlxOID, so check their order at each call. The state and
    // the list are moved into the members, so a caller that passes them with std::move avoids
    // copying them.
    PlxRequest(PlxOID ownerID, PlxOID instanceID, PlxOID instanceTypeID, std::optional<Bytes> instanceState,
               List<PlxOID> itemList, PlxOID voteTypeID, PlxOID mimeTypeID)
        : ownerID(ownerID),
          instanceID(instanceID),
          instanceTypeID(instanceTypeID),
          instanceState(std::move(instanceState)),
          itemList(std::move(itemList)),
          voteTypeID(voteTypeID),
          mimeTypeID(mimeTypeID) {}

    PlxOID ownerID;
    PlxOID instanceID;
    PlxOID instanceTypeID;
    // Empty means no state at all, which differs from a state of zero bytes.
    std::optional<Bytes> instanceState;
    List<PlxOID> itemList;
    PlxOID voteTypeID;
    PlxOID mimeTypeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerVoted> playerVoted;
    bool canVote = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
