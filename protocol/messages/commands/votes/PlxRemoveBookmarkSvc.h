/*
 * Names a bookmark and the object it is on, and the reply says whether it was removed.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveBookmarkSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_BOOKMARK;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The bookmark's own ID comes first, then the object's.
    PlxRequest(PlxOID playerBookmarkID, PlxOID bookmarkObjectID)
        : playerBookmarkID(playerBookmarkID), bookmarkObjectID(bookmarkObjectID) {}

    PlxOID playerBookmarkID;
    PlxOID bookmarkObjectID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // False until the reply is filled in, so an untouched reply does not claim a removal.
    bool isRemoved = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
