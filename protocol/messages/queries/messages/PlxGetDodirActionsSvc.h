/*
 * Defines a message pair whose request adds no fields of its own and whose answer holds a list of
 * PlxDodirAction references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxDodirAction;

struct PlxGetDodirActionsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_DODIR_ACTIONS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxDodirAction>> dodirActions;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
