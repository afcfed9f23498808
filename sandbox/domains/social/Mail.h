#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// A moderator's notice to a player, which the client shows at sign-in until the player has acknowledged it.
struct Moderation : PlxTransportObject {
  static constexpr const char* kName = "moderation";
  Ref<PlxDodirDataTO> notice;

  void Fields(Wire& wire) override { wire(notice); }
};

/// Puts a message into a player's inbox and tells them. `from` is none for a message of the game's own.
void SendMail(Sandbox& sandbox, PlxOID from, PlxOID to, const String& subject, const String& text);

}  // namespace pelluna::sandbox
