/*
 * Defines a message pair that sends a list of strings, childHierarchies, and gets back a list of
 * PlxNPC references.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNPC;

/// The client does not send it.
struct PlxGetNpcsByChildHierarchiesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPCS_BY_CHILD_HIERARCHIES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The move gives the parameter's contents away, so code added to the constructor body should
    // read the member through this.
    explicit PlxRequest(List<String> childHierarchies) : childHierarchies(std::move(childHierarchies)) {}

    List<String> childHierarchies;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNPC>> npcs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
