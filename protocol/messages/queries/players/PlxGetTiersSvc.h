#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxTier;

struct PlxGetTiersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_TIERS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxTier>> tiers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
