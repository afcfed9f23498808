/*
 * Carries one player setting as a name and a value, both text, under SAVE_PLAYER_SETTINGS; the
 * answer adds no fields.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxSavePlayerSettingsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SAVE_PLAYER_SETTINGS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are String, so swapped ones still compile: the name comes first.
    PlxRequest(String settingName, String value) : settingName(std::move(settingName)), value(std::move(value)) {}

    String settingName;
    String value;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
