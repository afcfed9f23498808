#pragma once

#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// The players who have accepted the friendship.
List<PlxOID> FriendsOf(Sandbox& sandbox, PlxOID player);
void EndFriendships(Sandbox& sandbox, PlxOID player);
/// Tells a player's friends that they have signed in or out.
void AnnounceOnlineStatus(Sandbox& sandbox, PlxOID player);

}  // namespace pelluna::sandbox
