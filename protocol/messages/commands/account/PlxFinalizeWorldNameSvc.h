#pragma once

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;
class PlxPlayerInfoTO;

struct PlxFinalizeWorldNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FINALIZE_WORLD_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxEncryptedString> newWorldName) : newWorldName(std::move(newWorldName)) {}

    Ref<PlxEncryptedString> newWorldName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerInfoTO> playerInfoTO;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
