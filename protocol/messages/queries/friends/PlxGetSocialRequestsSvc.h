#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerSocialRequest;

struct PlxGetSocialRequestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SOCIAL_REQUESTS;

  // Values of action.
  static constexpr int SENT_REQUEST = 0;
  static constexpr int RECEIVED_REQUEST = 1;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int action, PlxOID socialRequestID) : action(action), socialRequestID(socialRequestID) {}

    int action = 0;
    PlxOID socialRequestID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerSocialRequest>> socialRequests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
