#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxInfractionType;

/// The client does not send it.
struct PlxGetCmsInfractionTypesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_INFRACTION_TYPES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxInfractionType>> infractionTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
