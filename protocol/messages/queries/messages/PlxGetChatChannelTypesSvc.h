#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxChatChannelType;

struct PlxGetChatChannelTypesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CHAT_CHANNEL_TYPES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxChatChannelType>> chatChannelTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
