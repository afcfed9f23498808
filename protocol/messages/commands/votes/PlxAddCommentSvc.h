/*
 * Sends a rating together with a comment text. The reply adds no fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxAddCommentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_COMMENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int16_t rating, String comment) : rating(rating), comment(std::move(comment)) {}

    // Only 16 bits wide, so a value outside -32,768 to 32,767 does not fit.
    int16_t rating = 0;
    String comment;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
