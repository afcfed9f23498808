/*
 * Sends a pet's name, bio and gender together, and expects an answer without fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxUpdateAvatarNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_AVATAR_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The three texts are adjacent and of one type, and the pet's id comes last, whereas other pet
    // requests put it first.
    PlxRequest(String avatarName, String avatarBio, String avatarGender, PlxOID playerAvatarID)
        : avatarName(std::move(avatarName)),
          avatarBio(std::move(avatarBio)),
          avatarGender(std::move(avatarGender)),
          playerAvatarID(playerAvatarID) {}

    String avatarName;
    String avatarBio;
    String avatarGender;
    PlxOID playerAvatarID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
