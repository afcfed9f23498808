#pragma once

#include "protocol/messages/PlxClientService.h"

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
    bool isChatAllowed = false;
    std::optional<DateTime> chatBlockExpiry;

    void Fields(Wire& wire) override { wire(playerID, kraToken, isChatAllowed, chatBlockExpiry); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
