#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// Answers with just the wanted user name when that is free, and else with others.
struct PlxSuggestNamesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SUGGEST_NAMES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String name) : name(std::move(name)) {}

    String name;  // the wanted user name

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<String> suggestedNames;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
