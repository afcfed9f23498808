#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/players/PlxTier.h"

namespace pelluna {

struct PlxGetTiersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_TIERS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxTier>> tiers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
