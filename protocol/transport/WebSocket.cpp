/*
 * Runs WebSocket connections on the network thread and lets their owners poll them from another. A
 * WebSocket forwards its calls to a shared Connection: commands are posted to the network thread,
 * while received messages, the ending and the open state are read under the Connection's mutex.
 * Inside a Connection each asynchronous step starts the next, and pending handlers hold a
 * reference, so it outlives its WebSocket until its last operation is over. A WebSocketListener
 * greets peers in the same way and queues those that have finished the handshake until Accept
 * fetches them.
 */
#include "protocol/transport/WebSocket.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "core/async/Arrivals.h"
#include "core/diagnostics/Error.h"
#include "protocol/transport/NetworkThread.h"

namespace pelluna {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::seconds kHandshakeTime{15};
constexpr size_t kMaxMessageSize = 64 << 20;
/// Received bytes that the owner has not taken. Beyond them reading pauses, so that a peer that sends faster than its
/// owner takes waits, as TCP makes it, rather than filling the memory.
constexpr size_t kMostUntaken = 1 << 20;
/// The most of a message that is read in one go.
constexpr size_t kReadPiece = 64 << 10;
/// After a failure to accept, such as having no file descriptor left, the next attempt waits so long.
constexpr std::chrono::milliseconds kAcceptPause{100};

}  // namespace

/// The Take operations and IsOpen are for the owner's thread, all others for the network thread.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
 public:
  // Starts nothing asynchronous, because shared_from_this works only once a shared_ptr owns the
  // object; Connect or Accept must follow.
  Connection(asio::io_context& context, tcp::socket socket, std::string target, size_t longestMessage = kMaxMessageSize)
      : target(std::move(target)), stream(std::move(socket)), resolver(context), deadline(context) {
    stream.binary(true);
    // Each message leaves as a single frame.
    stream.auto_fragment(false);
    // A longer message makes the read fail, which ends the connection through Fail.
    stream.read_message_max(longestMessage);
  }

  bool IsOpen() const {
    const std::lock_guard lock(mutex);
    return open;
  }

  bool IsConnecting() const {
    const std::lock_guard lock(mutex);
    return !open && !ended;
  }

  // Works after the connection has ended too, since neither Fail nor Disown empties `received`.
  std::optional<Bytes> TakeMessage() {
    bool resume = false;
    Bytes message;
    {
      const std::lock_guard lock(mutex);
      if (received.empty()) return std::nullopt;
      message = std::move(received.front());
      received.pop_front();
      untaken -= message.size();
      // Reading resumes once, when the backlog falls below the limit. With two messages of 600,000
      // bytes waiting, 1,200,000 is over 1,048,576 and reading is paused; taking one leaves
      // 600,000 and starts it again. Clearing `paused` under the lock keeps the next call from
      // starting a second read, and the stream allows one at a time.
      resume = paused && untaken < kMostUntaken;
      if (resume) paused = false;
    }
    // Posted, because the stream belongs to the network thread.
    if (resume) asio::post(stream.get_executor(), [self = shared_from_this()] { self->ReadNext(); });
    return message;
  }

  size_t Unsent() const { return unsentBytes; }
  uint64_t MessagesReceived() const { return messagesReceived; }
  int LocalPort() const { return localPort; }
  int PeerPort() const { return peerPort; }

  size_t Received() const {
    const std::lock_guard lock(mutex);
    return untaken + arriving;
  }

  std::optional<Ending> TakeEnding() {
    const std::lock_guard lock(mutex);
    return std::exchange(ending, std::nullopt);
  }

  /// From now on the owner sees a closed connection that receives nothing and reports nothing.
  void Disown() {
    // Setting `ended` here makes Fail keep no ending and ReadNext store no further messages, while
    // the network side may still be sending the queue and closing. Messages that had already
    // arrived can still be taken.
    const std::lock_guard lock(mutex);
    open = false;
    ended = true;
    arriving = 0;
  }

  void Connect(const std::string& host, int port) {
    // One deadline spans lookup, connecting and handshake together, not each of them.
    StartDeadline();
    // An IPv6 address has colons of its own and needs brackets: `::1` with port 80 becomes
    // `[::1]:80`. The result is the Host that the handshake names.
    const std::string authority =
        fmt::format(fmt::runtime(host.find(':') == host.npos ? "{}:{}" : "[{}]:{}"), host, port);
    resolver.async_resolve(host, std::to_string(port), Step([this, authority](const auto& addresses) {
                             asio::async_connect(stream.next_layer(), addresses,
                                                 Step([this, authority](const tcp::endpoint&) {
                                                   stream.async_handshake(authority, target, Step([this] { Begin(); }));
                                                 }));
                           }));
  }

  // Reads the HTTP request itself rather than leaving that to the stream, so that the target can
  // be kept. `activity` is installed after the handshake, so a peer that fails before then wakes
  // nobody.
  void Accept(std::function<void()> onOpen, std::function<void()> activity) {
    StartDeadline();
    http::async_read(stream.next_layer(), buffer, request, Step([=, this](size_t) {
                       target = std::string(request.target());
                       // The same buffer collects messages later and must not begin with remains
                       // of the request.
                       buffer.clear();
                       stream.async_accept(request, Step([=, this] {
                                             // Has to precede Begin, whose first read may call it
                                             // on completion.
                                             onActivity = activity;
                                             Begin();
                                             onOpen();
                                           }));
                     }));
  }

  void Send(Bytes message) {
    // Messages given before the handshake is done, or after a close has begun, are dropped. Their
    // bytes are taken off the count that WebSocket::Send raised, or Unsent would never return to
    // zero.
    if (!established || closeReason) {
      unsentBytes -= message.size();
      return;
    }
    unsent.push_back(std::move(message));
    // A queue longer than one means that a write is under way, and its handler goes on to this
    // message. Starting another would put two writes on the stream at once.
    if (unsent.size() == 1) WriteNext();
  }

  // Before the handshake is done there is nobody to tell, so the connection is just dropped.
  // Otherwise the queue drains first and WriteNext then sends the close. The deadline covers both,
  // so a peer that does not read or answer cannot hold the connection beyond kHandshakeTime.
  void Close(websocket::close_reason reason) {
    if (!established) return Abort();
    if (closeReason) return;
    closeReason = std::move(reason);
    StartDeadline();
    if (unsent.empty()) WriteNext();
  }

  // Closing the socket makes pending operations complete with an error, which brings them to Fail
  // and from there back here; repeating it does no harm.
  void Abort() {
    aborted = true;
    established = false;
    resolver.cancel();
    deadline.cancel();
    error_code ignored;
    stream.next_layer().close(ignored);
  }

  // For an accepted connection the network thread writes this before Offer queues the connection,
  // and it does not change after that, so the owner reads it without a lock.
  std::string target;

 private:
  /// A completion handler that keeps the connection alive, ends it on a failure and otherwise goes on with `next`.
  template <class Next>
  struct StepHandler {
    std::shared_ptr<Connection> self;
    Next next;

    void operator()(error_code error, const auto&... results) {
      if (error) return self->Fail(error);
      // A step may have succeeded just before Abort with its handler still queued; it must not
      // carry on with a closed socket.
      if (!self->aborted) next(results...);
    }
  };

  template <class Next>
  StepHandler<Next> Step(Next next) {
    return {shared_from_this(), std::move(next)};
  }

  void StartDeadline() {
    deadline.expires_after(kHandshakeTime);
    // Moving the expiry or cancelling the timer completes the wait with an error, so a wait that
    // was replaced or called off does nothing.
    deadline.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled) self->Fail(asio::error::timed_out);
    });
  }

  // The common end of both handshakes. The ports are stored before `open` is set, so an owner that
  // sees the connection open also finds them.
  void Begin() {
    deadline.cancel();
    error_code ignored;
    stream.next_layer().set_option(tcp::no_delay(true), ignored);
    localPort = stream.next_layer().local_endpoint(ignored).port();
    peerPort = stream.next_layer().remote_endpoint(ignored).port();
    established = true;
    {
      const std::lock_guard lock(mutex);
      // The owner may have disowned the connection during the handshake; it must not appear open
      // afterwards.
      open = !ended;
    }
    Arrivals::Note();
    ReadNext();
  }

  /// A message arrives piece by piece, so that the owner can see how much of one has come.
  void ReadNext() {
    if (aborted) return;
    stream.async_read_some(buffer, kReadPiece, Step([this](size_t) {
                             // Part of a message stays in `buffer`, and the next read appends to
                             // it, so its size is what has arrived so far.
                             if (!stream.is_message_done()) {
                               {
                                 const std::lock_guard lock(mutex);
                                 arriving = buffer.size();
                               }
                               return ReadNext();
                             }
                             const auto* bytes = static_cast<const uint8_t*>(buffer.data().data());
                             const size_t size = buffer.size();
                             bool full = false;
                             {
                               const std::lock_guard lock(mutex);
                               arriving = 0;
                               // After Disown messages are still read but thrown away.
                               if (!ended) {
                                 received.emplace_back(bytes, bytes + size);
                                 untaken += size;
                                 ++messagesReceived;
                               }
                               // The limit is checked after the message has been added, so the
                               // backlog can exceed it by up to one message. The local copy
                               // matters: once the lock is released, the owner may clear `paused`
                               // and post a read, and testing `paused` below would then start a
                               // second one.
                               full = paused = untaken >= kMostUntaken;
                             }
                             buffer.clear();
                             // A long message leaves no room taken behind it.
                             if (buffer.capacity() > kReadPiece) buffer.shrink_to_fit();
                             if (onActivity) onActivity();
                             Arrivals::Note();
                             if (!full) ReadNext();
                           }));
  }

  void WriteNext() {
    if (!unsent.empty()) {
      // The message stays at the front until it is written, because the operation refers to its
      // bytes. Appending to a deque does not move them.
      stream.async_write(asio::buffer(unsent.front()), Step([this](size_t) {
                           unsentBytes -= unsent.front().size();
                           unsent.pop_front();
                           WriteNext();
                         }));
    } else if (closeReason) {
      // Reached when the queue is empty, so the close frame follows the last message.
      stream.async_close(*closeReason, Step([this] { Abort(); }));
    }
  }

  // Ends the connection after a failed step, an expired deadline or the peer's close. The first
  // ending counts: Abort makes other operations fail as well, and those calls find `ended` set. A
  // close by the peer with code 1000 gives closeCode 1000, one without a code gives kNoCode, and
  // other errors leave it empty with the error's text as reason.
  void Fail(error_code error) {
    Ending how{std::nullopt, error.message()};
    if (error == websocket::error::closed) {
      const websocket::close_reason& reason = stream.reason();
      how = {reason.code != 0 ? reason.code : kNoCode, std::string(reason.reason.data(), reason.reason.size())};
    }
    {
      const std::lock_guard lock(mutex);
      if (!std::exchange(ended, true)) ending = std::move(how);
      open = false;
      arriving = 0;
    }
    Abort();
    if (onActivity) onActivity();
    Arrivals::Note();
  }

  websocket::stream<tcp::socket, false> stream;
  tcp::resolver resolver;
  asio::steady_timer deadline;
  boost::beast::flat_buffer buffer;
  http::request<http::empty_body> request;
  // The front one is being written, the others wait in order.
  std::deque<Bytes> unsent;
  // Once set, no further messages are accepted; the close is sent when `unsent` has run empty.
  std::optional<websocket::close_reason> closeReason;
  std::function<void()> onActivity;

 public:
  /// Given to Send and not yet written, for any thread.
  std::atomic<size_t> unsentBytes = 0;
  /// Whole messages put in `received`, for any thread.
  std::atomic<uint64_t> messagesReceived = 0;
  /// Set once, before the connection shows as open.
  std::atomic<int> localPort = 0;
  std::atomic<int> peerPort = 0;

 private:
  // The network thread's own view, used without the lock. It can differ from `open`, which Disown
  // clears while the connection is still sending.
  bool established = false;
  bool aborted = false;

  mutable std::mutex mutex;  // guards what follows
  std::deque<Bytes> received;
  size_t untaken = 0;
  /// Of the message that is arriving.
  size_t arriving = 0;
  // No read is pending because `untaken` reached its limit; TakeMessage must start the next.
  bool paused = false;
  std::optional<Ending> ending;
  // With both `open` and `ended` false the connection is still connecting. Once `ended` is set,
  // `open` stays false.
  bool open = false;
  bool ended = false;
};

WebSocket::WebSocket(const std::string& host, int port, const std::string& target)
    : network(NetworkThread::Shared()),
      connection(std::make_shared<Connection>(network->Context(), tcp::socket(network->Context()), target)) {
  network->Post([connection = connection, host, port] { connection->Connect(host, port); });
}

WebSocket::WebSocket(std::shared_ptr<Connection> accepted)
    : network(NetworkThread::Shared()), connection(std::move(accepted)) {}

WebSocket::~WebSocket() { Close(); }

bool WebSocket::IsOpen() const { return connection->IsOpen(); }

bool WebSocket::IsConnecting() const { return connection->IsConnecting(); }

const std::string& WebSocket::Target() const { return connection->target; }

std::optional<Bytes> WebSocket::TakeMessage() {
  std::optional<Bytes> message = connection->TakeMessage();
  if (message) ++messagesTaken;
  return message;
}

std::optional<WebSocket::Ending> WebSocket::TakeEnding() { return connection->TakeEnding(); }

size_t WebSocket::Unsent() const { return connection->Unsent(); }

size_t WebSocket::Received() const { return connection->Received(); }

uint64_t WebSocket::MessagesReceived() const { return connection->MessagesReceived(); }

int WebSocket::LocalPort() const { return connection->LocalPort(); }

int WebSocket::PeerPort() const { return connection->PeerPort(); }

void WebSocket::Send(ByteView message) {
  ++messagesSent;
  // Counted here rather than on the network thread, so that Unsent includes the message as soon as
  // Send returns.
  connection->unsentBytes += message.size();
  // Copies the bytes, since the caller's view need not last until the network thread gets to them.
  network->Post([connection = connection, bytes = Bytes(message.begin(), message.end())]() mutable {
    connection->Send(std::move(bytes));
  });
}

// Disowns at once and closes later on the network thread. A repeated call, such as the
// destructor's after an explicit Close, finds the reason set and changes nothing.
void WebSocket::Close(int code, const std::string& reason) {
  connection->Disown();
  websocket::close_reason closeReason(static_cast<uint16_t>(code));
  // The close reason has a fixed capacity, so longer text is cut to fit.
  closeReason.reason = reason.substr(0, closeReason.reason.max_size());
  network->Post([connection = connection, closeReason] { connection->Close(closeReason); });
}

void WebSocket::Abort() {
  connection->Disown();
  network->Post([connection = connection] { connection->Abort(); });
}

// Accepts peers on the network thread and keeps the finished connections for the owner. Its
// pending operations and the callbacks it gives to connections hold it alive.
class WebSocketListener::Acceptor : public std::enable_shared_from_this<Acceptor> {
 public:
  Acceptor(asio::io_context& context, int wantedPort, size_t longestMessage)
      : context(context),
        socket(context, tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(wantedPort))),
        port(socket.local_endpoint().port()),
        longestMessage(longestMessage),
        pause(context) {}

  void AcceptNext() {
    socket.async_accept([self = shared_from_this()](error_code error, tcp::socket peer) {
      // After Stop the chain of accepts ends here.
      if (!self->socket.is_open()) return;
      if (error) {
        // Such as no file descriptor left: trying again at once would only spin.
        self->pause.expires_after(kAcceptPause);
        self->pause.async_wait([self](error_code) {
          if (self->socket.is_open()) self->AcceptNext();
        });
        return;
      }
      self->Greet(std::move(peer));
      self->AcceptNext();
    });
  }

  // Reaches the connections still in the queue. Those in the middle of a handshake are not there
  // yet; Offer aborts them when they finish.
  void Stop() {
    socket.close();
    pause.cancel();
    while (const auto connection = Take()) connection->Abort();
  }

  std::shared_ptr<WebSocket::Connection> Take() {
    const std::lock_guard lock(mutex);
    if (ready.empty()) return nullptr;
    auto connection = std::move(ready.front());
    ready.pop_front();
    return connection;
  }

  // The flag remembers activity between calls, so an event just before the wait ends it at once.
  // Several events merge into one, so the caller has to look at all its connections after waking.
  void Wait(std::chrono::microseconds longest) {
    std::unique_lock lock(mutex);
    wakeUp.wait_for(lock, longest, [this] { return active; });
    active = false;
  }

  int Port() const { return port; }

 private:
  void Greet(tcp::socket peer) {
    const auto connection = std::make_shared<WebSocket::Connection>(context, std::move(peer), "", longestMessage);
    connection->Accept([self = shared_from_this(), connection] { self->Offer(connection); },
                       [self = shared_from_this()] { self->Wake(); });
  }

  void Offer(const std::shared_ptr<WebSocket::Connection>& connection) {
    if (!socket.is_open()) return connection->Abort();
    {
      const std::lock_guard lock(mutex);
      ready.push_back(connection);
    }
    Wake();
  }

  void Wake() {
    const std::lock_guard lock(mutex);
    active = true;
    wakeUp.notify_all();
  }

  asio::io_context& context;
  tcp::acceptor socket;
  const int port;
  const size_t longestMessage;
  asio::steady_timer pause;

  std::mutex mutex;  // guards what follows
  std::condition_variable wakeUp;
  std::deque<std::shared_ptr<WebSocket::Connection>> ready;
  bool active = false;
};

WebSocketListener::WebSocketListener(int port, size_t longestMessage) : network(NetworkThread::Shared()) {
  try {
    acceptor = std::make_shared<Acceptor>(network->Context(), port, longestMessage);
  } catch (const boost::system::system_error& failure) {
    // The constructor binds the port, so one that is taken shows up here, before anything has been
    // posted.
    throw IoError("Cannot listen on port {}: {}", port, failure.code().message());
  }
  network->Post([acceptor = acceptor] { acceptor->AcceptNext(); });
}

WebSocketListener::~WebSocketListener() {
  // The lambda uses `this`, so the destructor relies on Run coming back after the lambda has
  // finished.
  network->Run([this] { acceptor->Stop(); });
}

int WebSocketListener::Port() const { return acceptor->Port(); }

std::unique_ptr<WebSocket> WebSocketListener::Accept() {
  auto connection = acceptor->Take();
  return std::unique_ptr<WebSocket>(connection ? new WebSocket(std::move(connection)) : nullptr);
}

void WebSocketListener::WaitForActivity(TimeSpan longest) {
  // Ten ticks make a microsecond, so 50,000 ticks wait at most 5,000 microseconds.
  acceptor->Wait(std::chrono::microseconds(longest.Ticks() / 10));
}

}  // namespace pelluna
