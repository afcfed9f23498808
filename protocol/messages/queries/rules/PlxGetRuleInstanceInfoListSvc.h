/*
 * Declares a call that asks for the rule properties of a list of objects, with the details flag as
 * its one option beside the ids.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

/// The client does not send it.
struct PlxGetRuleInstanceInfoListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INSTANCE_INFO_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The list is taken by value and moved on, so a caller that passes it with std::move avoids a
    // copy.
    PlxRequest(List<PlxOID> objectIDs, bool details) : objectIDs(std::move(objectIDs)), details(details) {}

    List<PlxOID> objectIDs;
    bool details = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxRuleProperty>> properties;
    List<PlxOID> objectIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
