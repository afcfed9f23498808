/*
 * Clears notifications with a request that has no fields; despite the name, no player id is added
 * to it here.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxClearNotificationsByPlayerIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CLEAR_NOTIFICATIONS_BY_PLAYER_ID;

  struct PlxRequest : PlxClientService::PlxRequest {};
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
