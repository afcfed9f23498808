/*
 * Connects to a host over TCP and moves bytes without blocking the owner. PlxSocketBase looks the
 * host up and connects on the network thread, and the owner polls it until TakeSocket hands over a
 * TcpSocket. From then on the owner's thread works the socket directly: bytes that the system does
 * not take at once stay in `unsent`, and later calls of Send or Receive push them on. So an owner
 * with something unsent must keep calling, and the destructor passes the remainder back to the
 * network thread.
 */
#include "protocol/transport/TcpSocket.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/transport/NetworkThread.h"

namespace pelluna {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

bool MeansLoss(error_code error) {
  return error == asio::error::eof || error == asio::error::connection_reset || error == asio::error::broken_pipe ||
         error == asio::error::not_connected;
}

// On a non-blocking socket these mean that nothing can be moved right now, so the callers keep the
// connection.
bool MeansLater(error_code error) { return error == asio::error::would_block || error == asio::error::interrupted; }

/// Nothing when the lookup fails, and no addresses when it takes too long.
std::optional<std::vector<std::string>> ResolveHostEntry(NetworkThread& network, const std::string& host) {
  error_code notNumeric;
  asio::ip::make_address(host, notNumeric);
  if (!notNumeric) return std::vector{host};

  using Result = std::optional<std::vector<std::string>>;
  // Shared with the handler, because the lookup may end after this function has stopped waiting
  // and must still find a promise to fulfil.
  const auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> future = promise->get_future();
  network.Post([&context = network.Context(), promise, host] {
    const auto resolver = std::make_shared<tcp::resolver>(context);
    resolver->async_resolve(host, "", [resolver, promise](error_code error, const tcp::resolver::results_type& found) {
      if (error) {
        Log::Debug("Failed to resolve host address: {}", error.message());
        return promise->set_value(Result());
      }
      std::vector<std::string> addresses;
      for (const auto& entry : found) addresses.push_back(entry.endpoint().address().to_string());
      promise->set_value(addresses);
    });
  });
  const std::chrono::milliseconds limit(PlxSocketBase::DnsLookupTimeout);
  return future.wait_for(limit) == std::future_status::ready ? future.get() : std::vector<std::string>();
}

}  // namespace

struct TcpSocket::Native {
  tcp::socket socket;
};

TcpSocket::TcpSocket(std::shared_ptr<Native> connection)
    : network(NetworkThread::Shared()), native(std::move(connection)) {
  error_code ignored;
  native->socket.set_option(tcp::socket::keep_alive(true), ignored);
  native->socket.non_blocking(true);
}

TcpSocket::~TcpSocket() {
  error_code ignored;
  // With nothing left to send, or nobody to send it to, the socket can close here and now.
  if (!connected || unsent.empty()) {
    native->socket.close(ignored);
    return;
  }
  // The rest goes out on the network thread. A finished or failed write cancels the timer, and the
  // timer's handler closes the socket whether it was cancelled or ran out, so both paths end in
  // the close.
  network->Post([native = native, rest = std::make_shared<Bytes>(std::move(unsent))] {
    const auto timer = std::make_shared<asio::steady_timer>(native->socket.get_executor(), std::chrono::seconds(1));
    timer->async_wait([native](error_code error) { native->socket.close(error); });
    asio::async_write(native->socket, asio::buffer(*rest),
                      [native, rest, timer](error_code, size_t) { timer->cancel(); });
  });
}

void TcpSocket::Lose() {
  connected = false;
  throw PlxDisconnectException("Connection lost");
}

size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
  // Comes first so that an owner that merely polls for input still gets its waiting output sent.
  // It also means that a failed send can surface here.
  Flush();
  error_code error;
  const size_t count = native->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
  if (!error || MeansLater(error)) return count;
  if (MeansLoss(error)) Lose();
  throw PlxCommsException("An error occurred while receiving:{}", error.message());
}

void TcpSocket::Send(ByteView bytes) {
  unsent.insert(unsent.end(), bytes.begin(), bytes.end());
  Flush();
}

// Writes until `unsent` is empty or the system takes no more. If 4,000 of 10,000 bytes go, the
// write ends with would_block and a count of 4,000, and the other 6,000 stay in front of whatever
// Send appends next.
void TcpSocket::Flush() {
  if (!connected) Lose();
  if (unsent.empty()) return;
  error_code error;
  const size_t count = asio::write(native->socket, asio::buffer(unsent), error);
  unsent.erase(unsent.begin(), unsent.begin() + static_cast<ptrdiff_t>(count));
  if (MeansLoss(error)) Lose();
  if (error && !MeansLater(error)) throw PlxCommsException("An error occurred while sending:{}", error.message());

  // Any progress restarts the stall clock, so a slow peer is kept, and one that takes nothing for
  // more than SocketSendTimeout is given up.
  if (count > 0) stalledSince.reset();
  if (unsent.empty()) return;
  if (!stalledSince) stalledSince = Clock::Monotonic();
  if (Clock::Monotonic() - *stalledSince > SocketSendTimeout) Lose();
}

void TcpSocket::Shutdown() {
  error_code ignored;
  // With output waiting, the sending side stays open so that later flushes or the destructor can
  // still deliver it.
  native->socket.shutdown(unsent.empty() ? tcp::socket::shutdown_both : tcp::socket::shutdown_receive, ignored);
}

struct PlxSocketBase::Attempt {
  std::shared_ptr<TcpSocket::Native> native;
  bool succeeded = false;
  std::atomic<bool> over = false;  // from then on the rest belongs to the owner's thread
};

PlxSocketBase::PlxSocketBase() : network(NetworkThread::Shared()) {}

PlxSocketBase::~PlxSocketBase() { Cancel(); }

void PlxSocketBase::ConnectSocket(const std::string& server, int port) {
  // A failed lookup leaves `hostEntry` as it was. One that runs out of time gives an empty list,
  // which replaces it, and connecting to no addresses then ends as a failure.
  if (auto addresses = ResolveHostEntry(*network, server)) hostEntry = std::move(*addresses);
  ConnectTo(hostEntry, port);
}

void PlxSocketBase::ConnectTo(const std::vector<std::string>& addresses, int port) {
  Cancel();
  std::vector<tcp::endpoint> endpoints;
  for (const std::string& address : addresses) endpoints.emplace_back(asio::ip::make_address(address), port);
  attempt = std::make_shared<Attempt>();
  attempt->native = std::make_shared<TcpSocket::Native>(TcpSocket::Native{tcp::socket(network->Context())});
  network->Post([attempt = attempt, endpoints] {
    asio::async_connect(attempt->native->socket, endpoints, [attempt](error_code error, const tcp::endpoint&) {
      // Must be stored before `over`, since the owner reads `succeeded` as soon as it sees `over`
      // set.
      attempt->succeeded = !error;
      attempt->over = true;
    });
  });
}

// Moving `attempt` out leaves it null, so IsConnecting is false at once, while the close happens
// on the thread that runs the connect.
void PlxSocketBase::Cancel() {
  if (!attempt) return;
  network->Post([attempt = std::move(attempt)] {
    error_code ignored;
    attempt->native->socket.close(ignored);
  });
}

bool PlxSocketBase::IsConnecting() const { return attempt && !attempt->over; }

// Null while connecting, after a failure and when there is no attempt; IsConnecting tells the
// first case from the others. The attempt is used up, so a second call gives null.
std::unique_ptr<TcpSocket> PlxSocketBase::TakeSocket() {
  if (!attempt || !attempt->over) return nullptr;
  const std::shared_ptr<Attempt> ended = std::move(attempt);
  return std::unique_ptr<TcpSocket>(ended->succeeded ? new TcpSocket(ended->native) : nullptr);
}

}  // namespace pelluna
