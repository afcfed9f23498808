#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/Bytes.h"
#include "core/time/TimeSpan.h"

namespace pelluna {

class NetworkThread;

/// A connected TCP socket that never blocks. Its operations throw PlxDisconnectException when the connection has gone,
/// also in an orderly way, and PlxCommsException for other failures.
class TcpSocket {
 public:
  /// How long the peer may take nothing of what waits to be sent.
  static constexpr TimeSpan SocketSendTimeout = TimeSpan::FromSeconds(5);

  /// What is still unsent gets one more second to leave.
  ~TcpSocket();

  bool IsConnected() const { return connected; }
  /// 0 when nothing has arrived. Also goes on sending.
  size_t Receive(std::span<uint8_t> buffer);
  /// Keeps what the socket cannot take now for later calls.
  void Send(ByteView bytes);
  bool HasUnsent() const { return !unsent.empty(); }
  void Shutdown();

 private:
  friend class PlxSocketBase;
  struct Native;

  explicit TcpSocket(std::shared_ptr<Native> native);
  void Flush();
  [[noreturn]] void Lose();

  std::shared_ptr<NetworkThread> network;
  std::shared_ptr<Native> native;
  Bytes unsent;
  std::optional<TimeSpan> stalledSince;
  bool connected = true;
};

/// Looks a host up and tries its addresses in turn. The work is done on the network thread; the owner polls.
class PlxSocketBase {
 public:
  /// Milliseconds.
  static constexpr int DnsLookupTimeout = 100;

  PlxSocketBase();
  PlxSocketBase(const PlxSocketBase&) = delete;
  PlxSocketBase& operator=(const PlxSocketBase&) = delete;
  ~PlxSocketBase();

  /// Waits for the lookup only, and not for long. When the lookup fails, the addresses of the last one are used.
  void ConnectSocket(const std::string& server, int port);
  /// The same for numeric addresses.
  void ConnectTo(const std::vector<std::string>& addresses, int port);
  void Cancel();

  bool IsConnecting() const;
  /// Once connecting is over: the socket, or null when no address could be connected.
  std::unique_ptr<TcpSocket> TakeSocket();

 private:
  struct Attempt;

  std::shared_ptr<NetworkThread> network;
  std::shared_ptr<Attempt> attempt;
  std::vector<std::string> hostEntry;
};

}  // namespace pelluna
