#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// The status of a login or logout. It travels by name in the login answers, and as its number in records.
PELLUNA_ENUM(PlxSessionStatus, IN_PROGRESS = 1, LOGGED_OUT, TIMED_OUT, FORCED_LOGOUT, LOGOUT_IN_PROGRESS,
             INCORRECT_PASSWORD = 10, INVALID_LOGIN, SYSTEM_ERROR, USER_NOT_ACTIVE, USER_UNAPPROVED, ACCOUNT_EXPIRED,
             USER_EXISTS = 18, LOGIN_IN_PROGRESS = 20);

}  // namespace pelluna
