/*
 * Sets a home's theme by id; the response adds no fields, so it carries no success flag of its
 * own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateHomeThemeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_HOME_THEME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID homeThemeId) : homeThemeId(homeThemeId) {}

    PlxOID homeThemeId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
