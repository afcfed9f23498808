/*
 * Declares the call that asks for the rule property of an instance for a given player; the answer
 * has no id field beside the property, unlike that of PlxGetRuleInstanceInfoSvc.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

struct PlxGetRuleInstanceDataSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INSTANCE_DATA;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first three ids share a type and can be swapped unnoticed; playerID stands apart from
    // them, after the flag.
    PlxRequest(PlxOID instanceID, PlxOID templateID, PlxOID locationID, List<String> expressions, bool details,
               PlxOID playerID, std::optional<int> sourceType)
        : instanceID(instanceID),
          templateID(templateID),
          locationID(locationID),
          expressions(std::move(expressions)),
          details(details),
          playerID(playerID),
          sourceType(sourceType) {}

    PlxOID instanceID;
    PlxOID templateID;
    PlxOID locationID;
    List<String> expressions;
    bool details = false;
    PlxOID playerID;
    // An empty value says that no source type was given; 0 would be a given type.
    std::optional<int> sourceType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxRuleProperty> property;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
