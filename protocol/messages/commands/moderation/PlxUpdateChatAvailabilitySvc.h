/*
 * Carries a player's chat permission with a token and an optional expiry; the response adds no
 * fields of its own.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateChatAvailabilitySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_CHAT_AVAILABILITY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, String kraToken, bool isChatAllowed, std::optional<DateTime> chatBlockExpiry)
        : playerID(playerID),
          kraToken(std::move(kraToken)),
          isChatAllowed(isChatAllowed),
          chatBlockExpiry(chatBlockExpiry) {}

    PlxOID playerID;
    String kraToken;
    // Starts false, so a request built without arguments says that chat is not allowed.
    bool isChatAllowed = false;
    // May be unset. The constructor does not check it against isChatAllowed, so any pairing of the
    // two can be built.
    std::optional<DateTime> chatBlockExpiry;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
