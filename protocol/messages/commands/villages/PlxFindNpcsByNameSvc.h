#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

/// The client does not send it.
struct PlxFindNpcsByNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_NPCS_BY_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String name) : name(std::move(name)) {}

    String name;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNPC>> npcs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
