#pragma once

#include <deque>
#include <memory>
#include <string>

#include "protocol/transport/PlxITransport.h"
#include "protocol/transport/WebSocket.h"

namespace pelluna {

/// The transport that the client uses: one binary WebSocket message a frame, at an address that carries the connection
/// proof. A normal close by the server is no loss until something is to be sent.
class PlxWebSocket : public PlxITransport {
 public:
  void Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) override;
  bool WaitToOpen() override;
  /// One message a call. Those that an earlier connection left come first.
  size_t Receive(Bytes& buffer) override;
  int ConnectionOfLastReceive() const override { return connectionOfLastReceive; }
  void Send(const PlxMessage& message, ByteView frame) override;
  void Close() override;

  /// The connection of the moment; none while closed.
  const WebSocket* Socket() const { return socket.get(); }

 protected:
  /// Whether Receive may take the connection's next message now.
  virtual bool MayTake(const WebSocket&) const { return true; }

 private:
  struct Leftover {
    int connection;
    Bytes message;
  };

  bool NoteEnding();
  void ThrowIfLost();

  std::unique_ptr<WebSocket> socket;
  std::deque<Leftover> leftovers;
  std::string error;
  int connection = 0;
  int connectionOfLastReceive = 0;
};

}  // namespace pelluna
