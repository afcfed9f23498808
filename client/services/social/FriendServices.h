#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/social/PlxPlayerFriend.h"

namespace pelluna {

/// The signed-in player's friend list.
class FriendServices : public ServiceCollectionManager<PlxPlayerFriend> {
 public:
  Ref<PlxPlayerFriend> GetFriendByFriendPlayerId(PlxOID playerId) const {
    return managedCollection.Find([&](const auto& entry) { return entry->friendPlayerId == playerId; });
  }
};

}  // namespace pelluna
