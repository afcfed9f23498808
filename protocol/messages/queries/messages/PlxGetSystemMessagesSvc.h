/*
 * Defines a message pair tagged with kType, whose request adds no fields and whose answer holds a
 * list of PlxSystemMessage references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxSystemMessage;

/// The client does not send it.
struct PlxGetSystemMessagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SYSTEM_MESSAGES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxSystemMessage>> systemMessages;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
