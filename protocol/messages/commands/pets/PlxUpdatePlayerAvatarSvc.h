/*
 * Sends a pet's position, rotation and parent in one message and gets the pet back as an object.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;

/// Stores where a pet is. parentTypeID carries its building.
struct PlxUpdatePlayerAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Coordinates are whole numbers, while rotation is text. parentID and parentTypeID are
    // neighbours of the same type, so take care not to swap them.
    PlxRequest(PlxOID playerAvatarId, int x, int y, int z, String rotation, PlxOID parentID, PlxOID parentTypeID,
               int parentOrdinal)
        : playerAvatarId(playerAvatarId),
          x(x),
          y(y),
          z(z),
          rotation(std::move(rotation)),
          parentID(parentID),
          parentTypeID(parentTypeID),
          parentOrdinal(parentOrdinal) {}

    // This id is the pet's own; parentID below is a separate id.
    PlxOID playerAvatarId;
    int x = 0;
    int y = 0;
    int z = 0;
    String rotation;
    PlxOID parentID;
    PlxOID parentTypeID;
    // Starts at zero like the coordinates, so a default-built request does not show whether these
    // were ever set.
    int parentOrdinal = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAvatar> playerAvatar;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
