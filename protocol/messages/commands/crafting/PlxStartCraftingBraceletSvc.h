/*
 * Starts the crafting of a bracelet from one bracelet recipe and a list of attachment recipes, and
 * returns a game id.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxBraceletCraftableObject;

/// The client does not send it.
struct PlxStartCraftingBraceletSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::START_CRAFTING_BRACELET;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // In the initializers the name inside the parentheses is the parameter and the one outside is
    // the member; the move empties the parameter, not the caller's named list.
    PlxRequest(PlxOID braceletRecipeID, List<Ref<PlxBraceletCraftableObject>> attachmentRecipes)
        : braceletRecipeID(braceletRecipeID), attachmentRecipes(std::move(attachmentRecipes)) {}

    PlxOID braceletRecipeID;
    List<Ref<PlxBraceletCraftableObject>> attachmentRecipes;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID gameID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
