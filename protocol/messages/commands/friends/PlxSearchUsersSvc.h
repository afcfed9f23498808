/*
 * Searches for users by email, name or kraUserID, narrowed by findability, tier and exact
 * matching, and returns a page of player details.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxOtherPlayerDetails;

/// The client does not send it.
struct PlxSearchUsersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEARCH_USERS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first three arguments are all strings and the two paging numbers are both ints, so only
    // their position tells them apart.
    PlxRequest(String email, String name, String kraUserID, bool findableOnly, PlxOID tierID, int page, int pageSize,
               bool exactMatch)
        : email(std::move(email)),
          name(std::move(name)),
          kraUserID(std::move(kraUserID)),
          findableOnly(findableOnly),
          tierID(tierID),
          page(page),
          pageSize(pageSize),
          exactMatch(exactMatch) {}

    String email;
    String name;
    String kraUserID;
    bool findableOnly = false;
    PlxOID tierID;
    int page = 0;
    // Begins at 0 like page, so a request built without arguments names no page size until the
    // caller sets one.
    int pageSize = 0;
    bool exactMatch = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOtherPlayerDetails>> players;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
