#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxEncryptedString;

/// The client does not send it.
struct PlxGetAuthenticationPlayerExternalSiteMapSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_AUTHENTICATION_PLAYER_EXTERNAL_SITE_MAP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> siteName, Ref<PlxEncryptedString> userId, Ref<PlxEncryptedString> password)
        : siteName(std::move(siteName)), userId(std::move(userId)), password(std::move(password)) {}

    Ref<PlxEncryptedString> siteName;
    Ref<PlxEncryptedString> userId;
    Ref<PlxEncryptedString> password;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String token;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
