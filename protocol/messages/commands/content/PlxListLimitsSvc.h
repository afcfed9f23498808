#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/messages/commands/content/PlxLimit.h"

namespace pelluna {

/// The client does not send it.
struct PlxListLimitsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_LIMITS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxLimit>> limitValues;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
