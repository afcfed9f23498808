#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/social/PlxPlayerChat.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPlayerChatHistorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_CHAT_HISTORY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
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
