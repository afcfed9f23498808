#pragma once

namespace pelluna {

/// Registers a function that returns some global state to how the program started:
///
///     const Reset kReset(Reset::OnLogout, [] { seenTips.Clear(); });
class Reset {
 public:
  enum Scope {
    /// State that belongs to one login. It is also reset between tests.
    OnLogout,
    /// State that lasts as long as the program: reset between tests and at exit only.
    OnShutdown,
    /// What holds the scenes, which goes before all the rest between tests and at exit, so that what their objects do
    /// as they go, such as taking a listener off the bus, finds the program's other state as it was. A logout likewise
    /// lets the session's objects go before it resets what they leave.
    Scenes,
  };

  Reset(Scope scope, void (*reset)());

  /// Runs the logout resets.
  static void Logout();
  /// Runs every reset, the scenes' first, and drops all that is scheduled or waiting on a promise.
  static void All();
};

}  // namespace pelluna
