/*
 * Declares the call that asks for the rule property of an instance, named together with its
 * template and location, with an owner, expressions and an optional rule type to refine the
 * question.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

struct PlxGetRuleInstanceInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INSTANCE_INFO;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The flag and the owner come before the expressions here, while PlxGetRuleInstanceDataSvc
    // takes the expressions first.
    PlxRequest(PlxOID instanceID, PlxOID templateID, PlxOID locationID, bool details, PlxOID ownerID,
               List<String> expressions, std::optional<int> ruleType)
        : instanceID(instanceID),
          templateID(templateID),
          locationID(locationID),
          details(details),
          ownerID(ownerID),
          expressions(std::move(expressions)),
          ruleType(ruleType) {}

    PlxOID instanceID;
    PlxOID templateID;
    PlxOID locationID;
    bool details = false;
    PlxOID ownerID;
    List<String> expressions;
    std::optional<int> ruleType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxRuleProperty> property;
    // The answer repeats the instance id but not the template or location, so a caller that needs
    // those must keep them.
    PlxOID instanceID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
