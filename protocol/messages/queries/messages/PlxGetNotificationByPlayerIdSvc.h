/*
 * Defines a message pair whose answer holds a list of PlxPlayerNotification references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerNotification;

/// The client does not send it.
struct PlxGetNotificationByPlayerIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATION_BY_PLAYER_ID;

  // Adds no player id field of its own, so a caller has nothing to fill in here.
  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerNotification>> playerNotifications;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
