#pragma once

#include <memory>

#include "protocol/transport/PlxITransport.h"
#include "protocol/transport/TcpSocket.h"

namespace pelluna {

/// Carries frames over one plain TCP connection.
class PlxBidirectionalSocketTransport final : public PlxITransport {
 public:
  /// `handleOpen` is told the outcome once, from inside Poll or WaitToOpen.
  void Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) override;
  void Poll() override;
  bool WaitToOpen() override;
  size_t Receive(Bytes& buffer) override { return Socket().Receive(buffer); }
  void Send(const PlxMessage&, ByteView frame) override { Socket().Send(frame); }
  bool CanBeShutdown() const override { return socket && socket->IsConnected(); }
  void Shutdown() override;
  void Close() override;

 private:
  TcpSocket& Socket();

  PlxSocketBase connector;
  std::unique_ptr<TcpSocket> socket;
  CallbackDelegate<bool> handleOpen;
  bool opening = false;
};

}  // namespace pelluna
