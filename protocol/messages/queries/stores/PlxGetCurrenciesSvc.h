/*
 * Declares the call that asks for the currencies; its request adds no fields, and the answer is a
 * list of references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxCurrency;

struct PlxGetCurrenciesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CURRENCIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCurrency>> currencies;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
