#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxCannedMessage;

/// The client does not send it.
struct PlxGetCMSMessageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_MESSAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID messageID) : messageID(messageID) {}

    PlxOID messageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxCannedMessage> message;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
