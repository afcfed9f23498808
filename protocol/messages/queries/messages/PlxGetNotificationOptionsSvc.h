/*
 * Defines a message pair whose request adds no fields and whose answer holds a list of
 * PlxPlayerNotificationOption references, so nothing declared here narrows the list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerNotificationOption;

/// The client does not send it.
struct PlxGetNotificationOptionsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATION_OPTIONS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerNotificationOption>> playerNotificationOptions;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
