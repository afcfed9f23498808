/*
 * Declares a call that asks for the craftable types without any parameter; the request adds no
 * fields, and the answer is a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxCraftableType;

/// The client does not send it.
struct PlxGetCraftableTypesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CRAFTABLE_TYPES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCraftableType>> craftedTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
