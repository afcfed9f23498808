/*
 * Sends a quest id with a list of id and integer pairs, and gets back the id of one player quest.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// Declared by name alone, which is enough for the Ref elements below; code that reads inside a
// pair needs the full definition.
struct PlxOIDIntPair;

struct PlxCreateRecipeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CREATE_RECIPE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID questID, List<Ref<PlxOIDIntPair>> items) : questID(questID), items(std::move(items)) {}

    PlxOID questID;
    List<Ref<PlxOIDIntPair>> items;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerQuestId;  // the player quest that the server created for the recipe

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
