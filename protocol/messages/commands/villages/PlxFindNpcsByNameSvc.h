/*
 * Carries a name in the request and a list of NPC references in the reply.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// The reply only holds references, so the name is enough here. Code that reads an NPC's members
// must include the full type.
class PlxNPC;

/// The client does not send it.
struct PlxFindNpcsByNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_NPCS_BY_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a bare String does not turn into a request unasked.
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
