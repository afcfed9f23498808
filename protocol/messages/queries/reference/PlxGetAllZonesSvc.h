/*
 * Fetches zones with a request that has no fields of its own; the response brings them back as one
 * unpaged list of refs.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxZone;

struct PlxGetAllZonesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_ZONES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxZone>> zones;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
