/*
 * Carries one word in the request and a yes or no about it in the response.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxFilterBadWordSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FILTER_BAD_WORD;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String word) : word(std::move(word)) {}

    String word;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts false, so a response that was never filled in reads the same as a word that is not
    // bad.
    bool isBadWord = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
