/*
 * Declares the call that asks for the rule count of one object, named by its instance, template
 * and location; the answer repeats the first two ids beside the count, so it can be matched to its
 * question.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxGetRuleCountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_COUNT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Four arguments are PlxOIDs, so the compiler does not notice when two of them are swapped.
    PlxRequest(PlxOID instanceID, PlxOID templateID, PlxOID locationID, String expression, PlxOID ownerID,
               bool evaluate)
        : instanceID(instanceID),
          templateID(templateID),
          locationID(locationID),
          expression(std::move(expression)),
          ownerID(ownerID),
          evaluate(evaluate) {}

    PlxOID instanceID;
    PlxOID templateID;
    PlxOID locationID;
    String expression;
    PlxOID ownerID;
    bool evaluate = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID instanceID;
    PlxOID templateID;
    // Starts at 0, so a response that was never filled reads the same as a count of zero.
    int64_t count = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
