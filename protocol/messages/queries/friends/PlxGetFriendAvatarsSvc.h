/*
 * Asks for the avatars of one friend, named by player id, and receives them together with the id
 * of the active one.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;

/// The client does not send it.
struct PlxGetFriendAvatarsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_AVATARS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Marked explicit so that a bare PlxOID does not turn into a request by implicit conversion.
    explicit PlxRequest(PlxOID friendPlayerID) : friendPlayerID(friendPlayerID) {}

    PlxOID friendPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAvatar>> avatars;
    // An id and not a Ref, so a reader who wants the avatar itself has to match it against the
    // entries of avatars.
    PlxOID activeAvatarId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
