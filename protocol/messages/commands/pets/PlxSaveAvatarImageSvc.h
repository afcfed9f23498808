/*
 * Sends picture bytes for one pet and expects an answer without fields of its own.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSaveAvatarImageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SAVE_AVATAR_IMAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarID, std::optional<Bytes> imageData)
        : playerAvatarID(playerAvatarID), imageData(std::move(imageData)) {}

    PlxOID playerAvatarID;
    // Being optional, it can tell no picture at all from a picture of zero bytes.
    std::optional<Bytes> imageData;  // a picture of the pet

    void Fields(Wire& wire) override;
  };

  // Empty, so it has no Fields override and relies on the base's.
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
