#pragma once

#include "core/object/Ref.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// One entry of the inbox.
struct PlayerGameMessage : Counted {
  enum class ActionType {
    INVITE_PENDING,
    FRIEND_REQUEST,  ///< Keyed by the other player, as is the next.
    INVITE_ACCEPTED,
    SOCIAL_REQUEST_SENT,  ///< Keyed by the request, as is the next.
    SOCIAL_REQUEST_RECIEVED,
    MAILBOX_AWARD = 6,  ///< Keyed by the player's quest, with its controller.
    INBOX_MESSAGE,      ///< With the PlxPlayerEmailMessage.
  };

  PlayerGameMessage(PlxOID oid, ActionType action, Ref<Counted> data) : oid(oid), action(action), data(data) {}

  const PlxOID oid;
  const ActionType action;
  const Ref<Counted> data;
};

}  // namespace pelluna
