/*
 * Defines a message pair that asks for chat by a time range and a page, all four values optional,
 * and gets back a list of PlxPlayerChat references.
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
struct PlxGetPlayerChatHistorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_CHAT_HISTORY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both times share a type, as do both page values, so swapped arguments compile; pass
    // std::nullopt for a value that is not wanted.
    PlxRequest(std::optional<DateTime> startTS, std::optional<DateTime> endTS, std::optional<int> pageStart,
               std::optional<int> pageSize)
        : startTS(startTS), endTS(endTS), pageStart(pageStart), pageSize(pageSize) {}

    std::optional<DateTime> startTS;
    std::optional<DateTime> endTS;
    std::optional<int> pageStart;
    std::optional<int> pageSize;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerChat>> playerChatList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
