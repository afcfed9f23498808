#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "core/data/Bytes.h"

namespace pelluna {

namespace samples {

/// The test's own end of a loopback connection, which shares no code with the transports. It never blocks.
class RawSocket {
 public:
  /// Listens on a free port; `type` is SOCK_STREAM or SOCK_DGRAM.
  explicit RawSocket(__socket_type type) : descriptor(socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(descriptor, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    if (type == SOCK_STREAM) listen(descriptor, 8);
  }
  RawSocket(const RawSocket&) = delete;
  ~RawSocket() { close(descriptor); }

  int Port() const { return port; }

  std::unique_ptr<RawSocket> Accept() {
    const int accepted = accept4(descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return std::unique_ptr<RawSocket>(accepted < 0 ? nullptr : new RawSocket(accepted));
  }

  /// What has arrived: one datagram, or the next stretch of the stream.
  std::string Read() {
    char buffer[65'536];
    peerLength = sizeof peer;
    const ssize_t count =
        recvfrom(descriptor, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
    return count > 0 ? std::string(buffer, count) : "";
  }

  void Write(ByteView bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  /// Sends a datagram to whoever sent the last one.
  void Reply(ByteView bytes) {
    sendto(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
  }

 private:
  explicit RawSocket(int descriptor) : descriptor(descriptor) {}

  int descriptor;
  int port = 0;
  sockaddr_in peer = {};
  socklen_t peerLength = 0;
};

}  // namespace samples

}  // namespace pelluna
