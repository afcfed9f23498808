/*
 * Fetches a list of limits; the request adds no fields, so it cannot narrow the result by type or
 * level.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxLimit;

/// The client does not send it.
struct PlxListLimitsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_LIMITS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    // Each entry refers to a PlxLimit record.
    List<Ref<PlxLimit>> limitValues;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
