/*
 * Declares the call that asks for the rule properties of many objects in one message; it has no
 * owner or rule type, unlike the single form PlxGetRuleInfoSvc.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

/// The two lists of the answer run in parallel.
struct PlxGetRuleInfoListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INFO_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> objectIDs, List<String> expressions, bool details)
        : objectIDs(std::move(objectIDs)), expressions(std::move(expressions)), details(details) {}

    List<PlxOID> objectIDs;
    List<String> expressions;
    bool details = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // properties[2] belongs to objectIDs[2], so code that drops or reorders an entry must do the
    // same in both lists.
    List<Ref<PlxRuleProperty>> properties;
    List<PlxOID> objectIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
