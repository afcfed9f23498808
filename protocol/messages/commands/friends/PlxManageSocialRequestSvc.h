/*
 * Sends, accepts, declines or removes a social request through one message, with action choosing
 * among the four. The reply returns the request record, so the caller can refresh its copy from
 * it.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerSocialRequest;

struct PlxManageSocialRequestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_SOCIAL_REQUEST;

  // Values of action.
  static constexpr int SEND_REQUEST = 0;
  // These numbers differ from those in PlxManageFriendRequestSvc, where 1 removes, 2 accepts and 3
  // declines; the constants of the two structs must not be mixed.
  static constexpr int ACCEPT_REQUEST = 1;
  static constexpr int DECLINE_REQUEST = 2;
  static constexpr int REMOVE_REQUEST = 3;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID socialRequestID, PlxOID friendID, int action, PlxOID objectID, PlxOID containerInstanceID,
               PlxOID containerTypeID)
        : socialRequestID(socialRequestID),
          friendID(friendID),
          action(action),
          objectID(objectID),
          containerInstanceID(containerInstanceID),
          containerTypeID(containerTypeID) {}

    PlxOID socialRequestID;
    PlxOID friendID;
    // Starts at 0, so an untouched request is a SEND_REQUEST.
    int action = 0;  // one of the social request actions
    PlxOID objectID;
    PlxOID containerInstanceID;
    PlxOID containerTypeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerSocialRequest> socialRequest;  // the request as it now stands

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
