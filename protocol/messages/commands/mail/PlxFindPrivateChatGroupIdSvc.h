/*
 * Defines a lookup whose response is a single group id and whose request carries no search key of
 * its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxFindPrivateChatGroupIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_PRIVATE_CHAT_GROUP_ID;

  // Adds no members and therefore no Fields override.
  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID privateChatGroupId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
