/*
 * Declares a call that asks for the rule property of one object by a single id, and repeats that
 * id in the answer.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

/// The client does not send it.
struct PlxGetRuleInstanceInfoForUISvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INSTANCE_INFO_FOR_UI;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID objectID, bool details) : objectID(objectID), details(details) {}

    PlxOID objectID;
    // Without the initialiser a request built by the default constructor would hold an
    // indeterminate value here.
    bool details = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxRuleProperty> property;
    PlxOID objectID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
