/*
 * Defines a message type whose request and response add no fields to their bases.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxProcessDodirMessageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PROCESS_DODIR_MESSAGE;

  struct PlxRequest : PlxClientService::PlxRequest {};
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
