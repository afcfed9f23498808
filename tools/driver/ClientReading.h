#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/async/PendingWork.h"
#include "sandbox/Sandbox.h"

namespace pelluna {

class Driver;
class SessionManager;
class WebSocket;

/// Whether a client has read every message that a sandbox has sent its two connections and has posted their pushes, so
/// that what a change in the sandbox pushed is seen before anything looks at the client. The sandbox knows the client's
/// connections by the ports of the client's ends, and so finds the client's among all of its own.
class ClientReading {
 public:
  /// How long AwaitSandbox and AwaitArrivals wait, in real time. A connection that is not read, such as one of a
  /// client that reads none of its answers, is waited for so long once, and then not until its count has changed.
  static constexpr std::chrono::seconds kLongestArrival{2};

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
  /// the sandbox sends of itself are read at the same moment on every machine. A message that the client has sent since
  /// the last look is on its way at this look, even if the counts say that the sandbox has read it already: a sandbox
  /// that another process polls may have been quick or not, and the frames that follow must be the same either way.
  bool InFlight();
  /// Before the sandbox's poll: waits, in real time, until every message that the client has sent has reached the
  /// sandbox's end of its connection, or with `untilRead` until the sandbox has read it, for a sandbox that another
  /// process polls. So a poll, and the frame that follows it, find the same messages however quick the network's thread
  /// was.
  void AwaitSandbox(bool untilRead);
  /// After the sandbox's poll: waits, in real time, until every message that the sandbox has sent the client has
  /// reached the client's end, so that the frame reads it in the same frame on every machine. The client's connections
  /// are SteppedWebSockets: from here on the frame sees them as they are now, and what comes while it runs, such as
  /// the answer of a sandbox that another process polls all the time, waits for the next frame.
  void AwaitArrivals();
  /// Before a frame: waits, in real time, until each connection that the client is opening has opened or failed, so
  /// that it writes its first message in the same frame however quick the handshake was.
  void AwaitOpenings();
  /// Waits, in real time, until none of the client's connections that end at these ports is open any more, as when the
  /// sandbox has dropped them, so that the client hears of it in its next frame however quick the network's thread was.
  void AwaitEnded(const std::set<int>& ports);
  /// The ports of the client's ends of its open connections to the sandbox.
  std::vector<int> Ports() const;

 private:
  Driver& driver;
  Traffic traffic;
  std::function<const SessionManager*()> client;
  /// Of each of the client's open connections, with what the sandbox lists for it if anything, the counts that a wait
  /// looks at: what has come, and what is to come.
  using Counts = std::function<std::pair<uint64_t, uint64_t>(const sandbox::Sandbox::Sent*, const WebSocket&)>;
  void AwaitCounts(const Counts& counts, std::map<int, uint64_t>& overdue);

  /// What the client had sent on each connection, by the port of its end, at the last look.
  std::map<int, uint64_t> sentAtLastLook;
  /// By the port of the client's end, the count that a wait gave up on.
  std::map<int, uint64_t> overdueAtSandbox;
  std::map<int, uint64_t> overdueAtClient;
  /// Connections whose opening a wait gave up on, until none is opening. A pointer is only compared.
  std::set<const WebSocket*> overdueOpenings;
  bool awaiting = false;
  std::optional<PendingWork> held;
};

}  // namespace pelluna
