/*
 * Declares a call that asks, on behalf of one player, for the rule properties of a list of
 * objects, and answers with a list of properties and a list of object ids.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxRuleProperty;

/// The client does not send it.
struct PlxGetRuleInfoListForUISvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_INFO_LIST_FOR_UI;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Takes a player where PlxGetRuleInfoListSvc takes expressions; the answers of the two calls
    // have the same fields.
    PlxRequest(PlxOID playerID, List<PlxOID> objectIDs, bool details)
        : playerID(playerID), objectIDs(std::move(objectIDs)), details(details) {}

    PlxOID playerID;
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
