/*
 * Asks for a bookmark on an object, given with its owner and its location, and gets back a
 * reference to the bookmark record.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerBookmark;

/// The client does not send it.
struct PlxAddBookmarkSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_BOOKMARK;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The order is object, owner, location. All three are PlxOID, so the compiler accepts them in
    // any order.
    PlxRequest(PlxOID bookmarkObjectID, PlxOID bookmarkOwnerID, PlxOID bookmarkLocationID)
        : bookmarkObjectID(bookmarkObjectID),
          bookmarkOwnerID(bookmarkOwnerID),
          bookmarkLocationID(bookmarkLocationID) {}

    PlxOID bookmarkObjectID;
    PlxOID bookmarkOwnerID;
    PlxOID bookmarkLocationID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerBookmark> playerBookmark;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
