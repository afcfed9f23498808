#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

struct PlxGetAllZonesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_ZONES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxZone>> zones;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
