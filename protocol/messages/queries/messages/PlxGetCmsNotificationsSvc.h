/*
 * Defines a message pair tagged with kType, in which the request adds no fields and the answer
 * carries a list of PlxNotification references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxNotification;

struct PlxGetCmsNotificationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_NOTIFICATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNotification>> notifications;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
