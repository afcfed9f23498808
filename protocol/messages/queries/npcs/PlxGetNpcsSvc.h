/*
 * Reuses the request body of PlxNpcsRequest, constructors included, and pairs it with an answer
 * that holds a list of PlxNPC references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/npcs/PlxNpcsRequest.h"

namespace pelluna {

class PlxNPC;

/// The client does not send it.
struct PlxGetNpcsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPCS;

  struct PlxRequest : PlxNpcsRequest {
    using PlxNpcsRequest::PlxNpcsRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNPC>> npcs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
