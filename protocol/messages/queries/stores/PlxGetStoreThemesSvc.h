/*
 * Declares the call that asks for the themes of one store and gets them back as a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreTheme;

struct PlxGetStoreThemesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_STORE_THEMES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // explicit, so that a store id has to be wrapped in a request on purpose.
    explicit PlxRequest(PlxOID storeID) : storeID(storeID) {}

    PlxOID storeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreTheme>> storeThemes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
