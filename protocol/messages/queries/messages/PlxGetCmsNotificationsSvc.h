#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/notifications/PlxNotification.h"

namespace pelluna {

struct PlxGetCmsNotificationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_NOTIFICATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNotification>> notifications;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
