#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxGetRandomNamesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RANDOM_NAMES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int amount, String namePartType) : amount(amount), namePartType(std::move(namePartType)) {}

    int amount = 0;
    String namePartType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<String> names;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
