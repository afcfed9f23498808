#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// The state of a friendship. It travels by name in some records and as its number in others.
PELLUNA_ENUM(PlxFriendStatus, OK, BLOCKED, INVITE_PENDING, DELETED, INVITE_RECEIVED, ONE_TIME_INVITE, EXPIRED);

}  // namespace pelluna
