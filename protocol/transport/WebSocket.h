#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/data/Bytes.h"
#include "core/time/TimeSpan.h"

namespace pelluna {

class NetworkThread;

/// One end of a WebSocket connection. Its traffic runs on the network thread; its owner polls it, and no operation
/// waits. Dropping it closes it.
class WebSocket {
 public:
  static constexpr int kNormalClosure = 1000;
  static constexpr int kNoCode = 1005;

  /// How the peer or the network ended the connection.
  struct Ending {
    std::optional<int> closeCode;  // none after a failure
    std::string reason;
  };

  /// Starts connecting to ws://host:port followed by `target`.
  WebSocket(const std::string& host, int port, const std::string& target);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  bool IsOpen() const;
  /// Neither open yet nor ended: still connecting.
  bool IsConnecting() const;
  /// The path and query of the opening request.
  const std::string& Target() const;

  /// The oldest received message. Messages outlast the connection. While much is left untaken, the connection stops
  /// reading, so that its peer waits.
  std::optional<Bytes> TakeMessage();
  /// The bytes that have arrived and not been taken, with those of a message that is still arriving.
  size_t Received() const;
  /// Given once, and not after this end's own Close or Abort.
  std::optional<Ending> TakeEnding();
  /// How many messages TakeMessage has given.
  uint64_t MessagesTaken() const { return messagesTaken; }
  /// How many whole messages have arrived, taken or not. A test that plays both ends in step waits for it to reach what
  /// the peer has sent before it looks, so that what it finds does not depend on how quick the network's thread was.
  uint64_t MessagesReceived() const;

  /// Queues one binary message.
  void Send(ByteView message);
  /// The bytes given to Send that have not yet left.
  size_t Unsent() const;
  /// How many messages have been given to Send.
  uint64_t MessagesSent() const { return messagesSent; }

  /// The ports of this end and of the peer, once open; 0 before. Both ends of a connection in one process can so find
  /// each other.
  int LocalPort() const;
  int PeerPort() const;
  /// Closes after what is queued has left.
  void Close(int code = kNormalClosure, const std::string& reason = {});
  /// Drops the connection without a word, as a failing network would.
  void Abort();

 private:
  friend class WebSocketListener;
  class Connection;

  explicit WebSocket(std::shared_ptr<Connection> accepted);

  std::shared_ptr<NetworkThread> network;
  std::shared_ptr<Connection> connection;
  uint64_t messagesSent = 0;
  uint64_t messagesTaken = 0;
};

/// Accepts WebSocket connections on the loopback address, for a stand-in server.
class WebSocketListener {
 public:
  /// Port 0 takes a free one; a longer message from a peer ends its connection. Throws IoError when the port cannot be
  /// had.
  explicit WebSocketListener(int port = 0, size_t longestMessage = 64 << 20);
  WebSocketListener(const WebSocketListener&) = delete;
  WebSocketListener& operator=(const WebSocketListener&) = delete;
  ~WebSocketListener();

  int Port() const;
  /// The next connection that has finished its handshake, if there is one.
  std::unique_ptr<WebSocket> Accept();
  /// Sleeps, in real time, until a connection has arrived, received or ended since the last call.
  void WaitForActivity(TimeSpan longest);

 private:
  class Acceptor;

  std::shared_ptr<NetworkThread> network;
  std::shared_ptr<Acceptor> acceptor;
};

}  // namespace pelluna
