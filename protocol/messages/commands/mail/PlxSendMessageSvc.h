/*
 * Defines a chat message exchange in which chatType decides how the message text is to be read.
 * The request can name several recipients and a chat group, while the response returns filtered
 * text, categories and an offence group for one recipient id.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxDodirDataTO;

struct PlxSendMessageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_MESSAGE;

  // Values of chatType. A PIBBCHAT line is the decimal id of a menu entry; a PIBBCHAT_PLUS line is typed.
  static constexpr int PIBBCHAT = 0;
  static constexpr int PIBBCHAT_PLUS = 1;
  static constexpr int PRIVATE = 2;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String message, PlxOID typeId, List<PlxOID> recipientId, PlxOID playerChatGroupId, int chatType)
        : message(std::move(message)),
          typeId(typeId),
          recipientId(std::move(recipientId)),
          playerChatGroupId(playerChatGroupId),
          chatType(chatType) {}

    String message;
    PlxOID typeId;
    List<PlxOID> recipientId;
    PlxOID playerChatGroupId;
    // The default 0 equals PIBBCHAT, so a request left at its defaults is read as a menu line:
    // \"12\" would then mean menu entry 12, while with PIBBCHAT_PLUS it is the typed text 12.
    int chatType = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxDodirDataTO> dodirDataTO;
    String filteredMessage;
    List<String> categories;
    int offenceGroup = 0;
    PlxOID recipientId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
