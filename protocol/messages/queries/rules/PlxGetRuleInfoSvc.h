/*
 * Declares the call that asks for the rule property of one object; the answer repeats the object's
 * id beside the property, so it can be matched to its question.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

struct PlxGetRuleInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INFO;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID objectID, bool details, PlxOID ownerID, List<String> expressions, std::optional<int> ruleType)
        : objectID(objectID),
          details(details),
          ownerID(ownerID),
          expressions(std::move(expressions)),
          ruleType(ruleType) {}

    PlxOID objectID;
    bool details = false;
    PlxOID ownerID;
    List<String> expressions;
    // Empty means that no type was given, which differs from type 0: passing 0 to the constructor
    // stores a present value, passing std::nullopt stores none.
    std::optional<int> ruleType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxRuleProperty> property;
    PlxOID objectID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
