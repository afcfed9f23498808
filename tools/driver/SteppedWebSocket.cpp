#include "tools/driver/SteppedWebSocket.h"

#include <utility>

namespace pelluna {

Ref<PlxITransport> SteppedWebSocket::Make() { return New<SteppedWebSocket>(); }

void SteppedWebSocket::Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) {
  openAtFrame = false;
  receivedAtFrame = 0;
  PlxWebSocket::Open(host, port, std::move(handleOpen));
}

bool SteppedWebSocket::WaitToOpen() { return PlxWebSocket::WaitToOpen() && openAtFrame; }

void SteppedWebSocket::BeginFrame() {
  openAtFrame = Socket() && Socket()->IsOpen();
  receivedAtFrame = Socket() ? Socket()->MessagesReceived() : 0;
}

bool SteppedWebSocket::MayTake(const WebSocket& socket) const { return socket.MessagesTaken() < receivedAtFrame; }

}  // namespace pelluna
