/*
 * Declares the call that asks for the slots; its request adds no fields, and the answer is a list
 * of references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxSlot;

struct PlxGetSlotsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SLOTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxSlot>> slots;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
