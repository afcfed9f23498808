/*
 * Sets the icon from a background, an image and a border, and gets a flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxUpdateAvatarIconSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_AVATAR_ICON;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Three ids of one type in a row: background, image, border. A swapped pair compiles and names
    // the wrong pieces.
    PlxRequest(PlxOID backgroundID, PlxOID imageID, PlxOID borderID)
        : backgroundID(backgroundID), imageID(imageID), borderID(borderID) {}

    PlxOID backgroundID;
    PlxOID imageID;
    PlxOID borderID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
