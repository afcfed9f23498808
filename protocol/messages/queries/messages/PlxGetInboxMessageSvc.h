/*
 * Defines a message pair that sends a list of message ids and gets back a list of
 * PlxPlayerEmailMessage references.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerEmailMessage;

/// The client does not send it.
struct PlxGetInboxMessageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_INBOX_MESSAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Inside std::move the name means the parameter, because a constructor parameter hides the
    // member of the same name.
    explicit PlxRequest(List<PlxOID> playerMessageIDs) : playerMessageIDs(std::move(playerMessageIDs)) {}

    List<PlxOID> playerMessageIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerEmailMessage>> messages;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
