#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerAvatarAwardItem;

/// The client does not send it.
struct PlxGetDailyAwardsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_DAILY_AWARDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int days, bool includeUnseenOnly) : days(days), includeUnseenOnly(includeUnseenOnly) {}

    int days = 0;
    bool includeUnseenOnly = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAvatarAwardItem>> items;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
