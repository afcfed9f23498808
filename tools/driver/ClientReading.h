#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/PendingWork.h"
#include "sandbox/Sandbox.h"

namespace pelluna {

class Driver;
class SessionManager;

/// Whether a client has read every message that a sandbox has sent its two connections and has posted their pushes, so
/// that what a change in the sandbox pushed is seen before anything looks at the client. The sandbox knows the client's
/// connections by the ports of the client's ends, and so finds the client's among all of its own.
class ClientReading {
 public:
  /// What the sandbox has sent each open connection and read from it, by the port of the peer's end.
  using Traffic = std::function<std::vector<sandbox::Sandbox::Sent>()>;

  /// `traffic` reads the sandbox's counts, in this process or posted by another; `client` gives the client's session
  /// manager of the moment, or none.
  ClientReading(Driver& driver, Traffic traffic, std::function<const SessionManager*()> client);
  ClientReading(const ClientReading&) = delete;
  ClientReading& operator=(const ClientReading&) = delete;

  /// Once a frame, after the sandbox's poll: while Await waits and the client has not read all, the simulated clock
  /// stands still, as it does for an answer, so that a push reaches the same frame on every machine however loaded.
  void Check();
  /// Steps until the client has read all; a JourneyError when patience runs out.
  void Await();
  /// What the client has not read yet, for a person; empty once it has read and posted all.
  std::string Unread() const;
  /// Whether a message between the client and the sandbox, either way, has been sent and not yet read. While one is on
  /// its way the clock stands still, so that a notice that the client sends, which no answer follows, and a push that
  /// the sandbox sends of itself are read at the same moment on every machine.
  bool InFlight() const;
  /// The ports of the client's ends of its open connections to the sandbox.
  std::vector<int> Ports() const;

 private:
  Driver& driver;
  Traffic traffic;
  std::function<const SessionManager*()> client;
  bool awaiting = false;
  std::optional<PendingWork> held;
};

}  // namespace pelluna
