#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// The kinds of moderation, by their codes.
enum class ModerationCode { Message, Warn, Silence, UnSilence, Suspend, UnSuspend, Ban, UnBan };

/// The id of the action template of that kind.
PlxOID ModerationActionId(ModerationCode code);
/// Records a moderator's action against a player, lasting until the time given if any, and tells them at once.
void Moderate(Sandbox& sandbox, PlxOID player, ModerationCode code, const String& message,
              std::optional<DateTime> until);
/// Whether a moderator's action keeps the player from typing chat now. As on the client, it lasts until its expiry
/// and one without an expiry keeps nobody from it.
bool IsSilenced(Sandbox& sandbox, PlxOID player);

}  // namespace pelluna::sandbox
