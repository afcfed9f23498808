/*
 * Sends a list of notification options in one request. PlxUpdateNotificationOptionSvc, by
 * contrast, names a single option by id.
 */
#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerNotificationOption;

/// The client does not send it.
struct PlxSetNotificationOptionsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_NOTIFICATION_OPTIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<Ref<PlxPlayerNotificationOption>> playerNotificationOptions)
        : playerNotificationOptions(std::move(playerNotificationOptions)) {}

    // Holds references to whole option records rather than ids. Moving the list in moves the
    // references and does not clone the records.
    List<Ref<PlxPlayerNotificationOption>> playerNotificationOptions;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
