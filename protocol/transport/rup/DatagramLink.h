#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "core/data/Bytes.h"

namespace pelluna {

/// The socket and the timer beneath a reliable channel. Dropping it waits for a callback that is running.
class DatagramLink {
 public:
  /// Milliseconds between two calls of OnTimer.
  static constexpr int TimerInterval = 10;

  /// Called on the link's own thread, one call at a time.
  class Listener {
   public:
    virtual void OnDatagram(ByteView datagram) = 0;
    /// Nothing more is received after this, but the timer goes on.
    virtual void OnLinkFailure(const std::exception& failure) = 0;
    virtual void OnTimer() = 0;

   protected:
    ~Listener() = default;
  };

  /// A UDP socket to a numeric address.
  static std::unique_ptr<DatagramLink> Udp(const std::string& address, int port);
  /// `host` itself when it is numeric, else its first IPv4 address. A failure of the lookup throws IoError.
  static std::optional<std::string> ResolveHost(const std::string& host);

  virtual ~DatagramLink() = default;
  virtual void Open(Listener& listener) = 0;
  /// False when the datagram was not taken.
  virtual bool Send(ByteView datagram) = 0;
  /// Does not wait, so a callback may still be running or about to begin.
  virtual void Close() = 0;
  /// The two ends as address and port, for reports; empty while there is no socket.
  virtual std::string LocalEndpoint() const { return {}; }
  virtual std::string RemoteEndpoint() const { return {}; }
};

}  // namespace pelluna
