/*
 * Sets whether a player can be found and whether visitors are accepted, both in one request.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxSetPlayerFindableSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_PLAYER_FINDABLE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(bool findable, bool acceptVisitors) : findable(findable), acceptVisitors(acceptVisitors) {}

    // Both flags start false, so an unfilled request asks to turn both off.
    bool findable = false;
    bool acceptVisitors = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
