/*
 * Sends one setting name and gets a list of PlxPlayerSetting objects back, so callers have to
 * handle none, one or several.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerSetting;

/// The client does not send it.
struct PlxLoadPlayerSettingsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOAD_PLAYER_SETTINGS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The name is taken by value and moved in, and explicit stops a String from becoming a request
    // by itself.
    explicit PlxRequest(String settingName) : settingName(std::move(settingName)) {}

    String settingName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerSetting>> playerSettings;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
