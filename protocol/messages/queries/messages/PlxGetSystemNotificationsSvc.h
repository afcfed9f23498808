/*
 * Defines a message pair with a request that adds no fields and an answer that holds a list of
 * PlxSystemNotification references, a type merely declared here.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxSystemNotification;

/// The client does not send it.
struct PlxGetSystemNotificationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SYSTEM_NOTIFICATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxSystemNotification>> systemNotifications;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
