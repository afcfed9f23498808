/*
 * Pairs a request that has no fields of its own with a response that lists game state types, both
 * under one message type.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxGameStateType;

/// The client does not send it.
struct PlxCMSGetGameStateSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CMS_GET_GAME_STATE;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxGameStateType>> gameStateTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
