/*
 * Matches the two ends of each client connection by the port of the client's end, and compares how
 * many messages one end has sent with how many the other has got. Await and Check work as a pair:
 * Await steps the driver with Unread as its obstacle, and Check, run in those frames, holds a
 * PendingWork that stops the simulated clock. The other waits run no frames; they block the
 * calling thread, looking at the counts again until they agree or kLongestArrival is over. With no
 * session manager there is nothing to compare, and nothing waits.
 */
#include "tools/driver/ClientReading.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "core/async/Arrivals.h"
#include "protocol/session/PlxSession.h"
#include "protocol/transport/PlxWebSocket.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SteppedWebSocket.h"

namespace pelluna {
namespace {

constexpr std::chrono::microseconds kArrivalPoll{50};

}  // namespace

ClientReading::ClientReading(Driver& driver, Traffic traffic, std::function<const SessionManager*()> client)
    : driver(driver), traffic(std::move(traffic)), client(std::move(client)) {}

// The PendingWork in `held` counts towards what Driver::AwaitPendingWork looks at, so its mere
// existence makes the frames that follow take no time. Keeping the one already held matters, since
// each frame may call this again.
void ClientReading::Check() {
  if (!awaiting || Unread().empty()) {
    held.reset();
  } else if (!held) {
    held.emplace();
  }
}

void ClientReading::Await() {
  awaiting = true;
  try {
    driver.WaitOut([this] { return Unread(); });
  } catch (...) {
    // WaitOut throws when patience runs out. A hold left behind would go on counting as pending
    // work in later steps.
    awaiting = false;
    held.reset();
    throw;
  }
  awaiting = false;
  held.reset();
}

namespace {

/// The client's open connections to the sandbox, by the server that each leads to.
std::vector<std::pair<ServiceClass, const WebSocket*>> SocketsOf(const SessionManager& manager) {
  // The pointers keep no socket alive, so the list is for use at once and not for keeping over a
  // frame.
  std::vector<std::pair<ServiceClass, const WebSocket*>> sockets;
  for (const ServiceClass kind : {ServiceClass::UserServer, ServiceClass::SyncServer}) {
    const Ref<PlxSession> session = manager.SessionOf(kind);
    const auto transport = session && session->IsOpen() ? session->Transport().As<PlxWebSocket>() : nullptr;
    const WebSocket* socket = transport ? transport->Socket() : nullptr;
    if (socket && socket->IsOpen()) sockets.emplace_back(kind, socket);
  }
  return sockets;
}

/// The transports of the client's sessions, open or not.
std::vector<Ref<PlxWebSocket>> TransportsOf(const SessionManager& manager) {
  std::vector<Ref<PlxWebSocket>> transports;
  for (const ServiceClass kind : {ServiceClass::UserServer, ServiceClass::SyncServer}) {
    const Ref<PlxSession> session = manager.SessionOf(kind);
    if (const auto transport = session ? session->Transport().As<PlxWebSocket>() : nullptr)
      transports.push_back(transport);
  }
  return transports;
}

}  // namespace

// Each call moves the mark that the next one compares with, so a second call in the same frame can
// miss what the first reported. If 4 messages were sent at the last look and 5 now, this look says
// true even when the sandbox has read all 5; the next, finding 5 again, goes by the counts alone.
bool ClientReading::InFlight() {
  const SessionManager* manager = client();
  if (!manager) return false;
  const std::vector<sandbox::Sandbox::Sent> sent = traffic();
  bool inFlight = false;
  std::map<int, uint64_t> looked;
  for (const auto& [kind, socket] : SocketsOf(*manager)) {
    const int port = socket->LocalPort();
    looked[port] = socket->MessagesSent();
    // A connection seen for the first time has sent nothing since the last look.
    const auto before = sentAtLastLook.find(port);
    if (before != sentAtLastLook.end() && before->second != socket->MessagesSent()) inFlight = true;
    for (const sandbox::Sandbox::Sent& each : sent) {
      if (each.peerPort != port) continue;
      if (each.messages > socket->MessagesTaken() || socket->MessagesSent() > each.read) inFlight = true;
    }
  }
  // Replacing the whole map drops the ports of closed connections, so a later connection on the
  // same port starts afresh.
  sentAtLastLook = std::move(looked);
  return inFlight;
}

void ClientReading::AwaitSandbox(bool untilRead) {
  // A connection that the sandbox does not list yet has had nothing of what it sent read.
  AwaitCounts(
      [untilRead](const sandbox::Sandbox::Sent* each, const WebSocket& socket) {
        return std::pair{each ? (untilRead ? each->read : each->arrived) : 0, socket.MessagesSent()};
      },
      overdueAtSandbox);
}

void ClientReading::AwaitArrivals() {
  // The roles are turned round here: the client's end is what has come, the sandbox's count what
  // is due. A connection that the sandbox does not list is due nothing and holds nobody up.
  AwaitCounts([](const sandbox::Sandbox::Sent* each,
                 const WebSocket& socket) { return std::pair{socket.MessagesReceived(), each ? each->messages : 0}; },
              overdueAtClient);
  // From here on the frame sees what has come, and what comes while it runs waits for the next.
  SteppedWebSocket::BeginEveryFrame();
}

void ClientReading::AwaitCounts(const Counts& counts, std::map<int, uint64_t>& overdue) {
  const SessionManager* manager = client();
  if (!manager) return;
  const auto deadline = std::chrono::steady_clock::now() + kLongestArrival;
  for (;;) {
    // Taken before the counts are read, so that an arrival between the look and the pause ends the
    // pause instead of being slept through.
    const uint64_t arrivals = Arrivals::Count();
    std::map<int, uint64_t> missing;
    const std::vector<sandbox::Sandbox::Sent> sent = traffic();
    for (const auto& [kind, socket] : SocketsOf(*manager)) {
      const int port = socket->LocalPort();
      const auto listed = std::ranges::find(sent, port, &sandbox::Sandbox::Sent::peerPort);
      const auto [come, due] = counts(listed == sent.end() ? nullptr : &*listed, *socket);
      if (come >= due) {
        // A connection that was given up on and has caught up since is waited for in full again.
        overdue.erase(port);
      } else if (const auto given = overdue.find(port); given == overdue.end() || given->second != due) {
        missing[port] = due;
      }
    }
    if (missing.empty()) return;
    if (std::chrono::steady_clock::now() > deadline) {
      for (const auto& [port, due] : missing) overdue[port] = due;
      return;
    }
    // Another process posts its counts with no note of arrival here, so the pause is short.
    Arrivals::AwaitPast(arrivals, kArrivalPoll);
  }
}

void ClientReading::AwaitOpenings() {
  const SessionManager* manager = client();
  if (!manager) return;
  // Goes through the transports, since SocketsOf leaves out whatever is not open yet.
  const auto connecting = [manager] {
    std::vector<const WebSocket*> sockets;
    for (const Ref<PlxWebSocket>& transport : TransportsOf(*manager)) {
      const WebSocket* socket = transport->Socket();
      if (socket && socket->IsConnecting()) sockets.push_back(socket);
    }
    return sockets;
  };
  const auto deadline = std::chrono::steady_clock::now() + kLongestArrival;
  for (;;) {
    const uint64_t arrivals = Arrivals::Count();
    std::vector<const WebSocket*> waiting = connecting();
    // Must look at the list before the given-up sockets are taken out: clearing once only those
    // remain would make every frame wait for them anew.
    if (waiting.empty()) overdueOpenings.clear();
    std::erase_if(waiting, [&](const WebSocket* socket) { return overdueOpenings.contains(socket); });
    if (waiting.empty()) return;
    if (std::chrono::steady_clock::now() > deadline) {
      overdueOpenings.insert(waiting.begin(), waiting.end());
      return;
    }
    Arrivals::AwaitPast(arrivals, kArrivalPoll);
  }
}

// Running out of time is no error here and is not remembered, so each call may take the full
// kLongestArrival.
void ClientReading::AwaitEnded(const std::set<int>& ports) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestArrival;
  for (;;) {
    const uint64_t arrivals = Arrivals::Count();
    const std::vector<int> open = Ports();
    if (std::ranges::none_of(open, [&](int port) { return ports.contains(port); })) return;
    if (std::chrono::steady_clock::now() > deadline) return;
    Arrivals::AwaitPast(arrivals, kArrivalPoll);
  }
}

std::vector<int> ClientReading::Ports() const {
  std::vector<int> ports;
  const SessionManager* manager = client();
  if (!manager) return ports;
  for (const auto& [kind, socket] : SocketsOf(*manager)) ports.push_back(socket->LocalPort());
  return ports;
}

// Goes by the messages taken, not those received, so one that has reached the client's end but
// that no frame has read still counts as unread. With 3 of 5 taken and 2 pushes left, both parts
// appear, joined by a semicolon; WaitOut puts this text into its error.
std::string ClientReading::Unread() const {
  const SessionManager* manager = client();
  if (!manager) return "";
  const std::vector<sandbox::Sandbox::Sent> sent = traffic();
  std::string unread;
  for (const auto& [kind, socket] : SocketsOf(*manager)) {
    for (const sandbox::Sandbox::Sent& each : sent) {
      if (each.peerPort != socket->LocalPort() || each.messages <= socket->MessagesTaken()) continue;
      unread += fmt::format("{}the client has read {} of the {} messages that the sandbox sent its {} connection",
                            unread.empty() ? "" : "; ", socket->MessagesTaken(), each.messages,
                            kind == ServiceClass::UserServer ? "user server" : "sync server");
    }
  }
  if (const size_t pushes = manager->PushesToPost(); pushes > 0)
    unread += fmt::format("{}the client has {} pushes to post", unread.empty() ? "" : "; ", pushes);
  return unread;
}

}  // namespace pelluna
