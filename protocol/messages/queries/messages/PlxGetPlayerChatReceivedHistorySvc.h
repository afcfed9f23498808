/*
 * Defines a message pair that asks for chat by two player ids, with an optional time range, page
 * and flags, and gets back a list of PlxPlayerChat references.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerChat;

/// The client does not send it.
struct PlxGetPlayerChatReceivedHistorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_CHAT_RECEIVED_HISTORY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The sender comes before the receiver, and three optional ints end the list: arguments ending
    // in 0, 20, 1 give pageStart 0, pageSize 20 and searchFlags 1. A swap within either group
    // still compiles.
    PlxRequest(PlxOID senderPlayerID, PlxOID receiverPlayerID, std::optional<DateTime> startTS,
               std::optional<DateTime> endTS, std::optional<int> pageStart, std::optional<int> pageSize,
               std::optional<int> searchFlags)
        : senderPlayerID(senderPlayerID),
          receiverPlayerID(receiverPlayerID),
          startTS(startTS),
          endTS(endTS),
          pageStart(pageStart),
          pageSize(pageSize),
          searchFlags(searchFlags) {}

    PlxOID senderPlayerID;
    PlxOID receiverPlayerID;
    std::optional<DateTime> startTS;
    std::optional<DateTime> endTS;
    std::optional<int> pageStart;
    std::optional<int> pageSize;
    // An empty value differs from 0, since optional keeps the two apart.
    std::optional<int> searchFlags;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerChat>> playerChatList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
