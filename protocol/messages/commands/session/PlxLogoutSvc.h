/*
 * Pairs the LOGOUT message type with a request and an answer that add no fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxLogoutSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOGOUT;

  struct PlxRequest : PlxClientService::PlxRequest {};
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
