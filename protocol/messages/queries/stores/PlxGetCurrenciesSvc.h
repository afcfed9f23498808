#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/stores/PlxCurrency.h"

namespace pelluna {

struct PlxGetCurrenciesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CURRENCIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCurrency>> currencies;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
