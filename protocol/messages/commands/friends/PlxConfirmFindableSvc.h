#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxConfirmFindableSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CONFIRM_FINDABLE;

  struct PlxRequest : PlxClientService::PlxRequest {};
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
