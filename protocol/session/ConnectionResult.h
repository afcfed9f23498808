#pragma once

#include <string>

namespace pelluna {

enum class ConnectionResultStatus { OK, WaitingToConnect, AlreadyOpen, FailedToConnect };

/// The answer of opening a session.
struct ConnectionResult {
  ConnectionResultStatus status;
  std::string error = {};
};

}  // namespace pelluna
