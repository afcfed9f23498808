/*
 * Sends a PlxPlayerItem and gets one back. The request has no separate parent field, so a new
 * parent has to travel inside the item record.
 */
#pragma once

#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// Held through Ref below; the source file with the field lists includes the full type.
class PlxPlayerItem;

struct PlxChangePlayerItemParentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CHANGE_PLAYER_ITEM_PARENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxPlayerItem> playerItem) : playerItem(std::move(playerItem)) {}

    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
