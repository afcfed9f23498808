/*
 * Pairs a request that has no fields of its own with a response that lists saved games as
 * PlxGameInfo records.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxGameInfo;

/// The client does not send it.
struct PlxListSavedGamesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_SAVED_GAMES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxGameInfo>> listSavedGames;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
