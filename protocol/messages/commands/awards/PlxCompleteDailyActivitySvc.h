#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxCompleteDailyActivitySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::COMPLETE_DAILY_ACTIVITY;

  struct PlxRequest : PlxClientService::PlxRequest {};
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
