/*
 * Carries a maze id with optional picture bytes; the response adds no fields of its own.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdatePlayerMazeThumbnailSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_MAZE_THUMBNAIL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID mazeID, std::optional<Bytes> picture) : mazeID(mazeID), picture(std::move(picture)) {}

    PlxOID mazeID;
    // An unset picture and a present but empty one are different states, so check for a value
    // before reading the bytes.
    std::optional<Bytes> picture;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
