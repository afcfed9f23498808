#pragma once

#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// Puts a message into a player's inbox and tells them. `from` is none for a message of the game's own.
void SendMail(Sandbox& sandbox, PlxOID from, PlxOID to, const String& subject, const String& text);

}  // namespace pelluna::sandbox
