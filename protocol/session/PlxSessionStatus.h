#pragma once

namespace pelluna {

/// The status of a login or logout, as the user server reports it.
struct PlxSessionStatus {
  static constexpr int IN_PROGRESS = 1;
  static constexpr int LOGGED_OUT = 2;
  static constexpr int TIMED_OUT = 3;
  static constexpr int FORCED_LOGOUT = 4;
  static constexpr int LOGOUT_IN_PROGRESS = 5;
  static constexpr int INCORRECT_PASSWORD = 10;
  static constexpr int INVALID_LOGIN = 11;
  static constexpr int SYSTEM_ERROR = 12;
  static constexpr int USER_NOT_ACTIVE = 13;
  static constexpr int USER_UNAPPROVED = 14;
  static constexpr int ACCOUNT_EXPIRED = 15;
  static constexpr int USER_EXISTS = 18;
  static constexpr int LOGIN_IN_PROGRESS = 20;
};

}  // namespace pelluna
