#include "protocol/transport/PlxBidirectionalSocketTransport.h"

#include <utility>

#include "protocol/codec/PlxCommsException.h"

namespace pelluna {

void PlxBidirectionalSocketTransport::Open(const std::string& host, int port, CallbackDelegate<bool> callback) {
  Close();
  connector.ConnectSocket(host, port);
  handleOpen = std::move(callback);
  opening = true;
}

void PlxBidirectionalSocketTransport::Poll() {
  if (!opening || connector.IsConnecting()) return;
  opening = false;
  socket = connector.TakeSocket();
  if (const auto callback = std::exchange(handleOpen, nullptr)) callback(socket != nullptr);
}

bool PlxBidirectionalSocketTransport::WaitToOpen() {
  Poll();
  if (!opening && !socket) throw PlxDisconnectException("Connect attempt failed");
  return !opening;
}

void PlxBidirectionalSocketTransport::Shutdown() {
  if (CanBeShutdown()) socket->Shutdown();
}

void PlxBidirectionalSocketTransport::Close() {
  connector.Cancel();
  socket.reset();
  handleOpen = nullptr;
  opening = false;
}

TcpSocket& PlxBidirectionalSocketTransport::Socket() {
  if (!socket) throw PlxDisconnectException("Connection lost");
  return *socket;
}

}  // namespace pelluna
