/*
 * Declares the call that asks for the rule counts of many items at once: one expression, one owner
 * and one evaluate flag hold for the whole list of ids, and the answer is a list of pairs.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDLongPair;

struct PlxGetRuleCountListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_COUNT_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> items, String expression, PlxOID ownerID, bool evaluate)
        : items(std::move(items)), expression(std::move(expression)), ownerID(ownerID), evaluate(evaluate) {}

    List<PlxOID> items;
    String expression;
    PlxOID ownerID;
    bool evaluate = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The pair type is only forward-declared here, so code that opens a pair must include its full
    // definition.
    List<Ref<PlxOIDLongPair>> itemPairs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
