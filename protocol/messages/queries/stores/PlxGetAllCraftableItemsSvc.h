/*
 * Declares a call that asks for the craftable items without any parameter; PlxGetCraftableItemsSvc
 * is the form that narrows the question to one type.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxCraftableItem;

/// The client does not send it.
struct PlxGetAllCraftableItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_CRAFTABLE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCraftableItem>> craftedItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
