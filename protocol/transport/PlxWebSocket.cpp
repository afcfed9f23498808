#include "protocol/transport/PlxWebSocket.h"

#include <utility>

#include "core/diagnostics/Log.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {

void PlxWebSocket::Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) {
  const std::string target = "/" + PlxTextUtils::GetConnectionProof();
  Close();
  error.clear();
  ++connection;
  socket = std::make_unique<WebSocket>(host, port, target);
  if (handleOpen) handleOpen(false);
}

bool PlxWebSocket::WaitToOpen() {
  if (socket && socket->IsOpen()) return true;
  if (NoteEnding() && error.empty()) error = "Closed while opening";
  ThrowIfLost();
  return false;
}

size_t PlxWebSocket::Receive(Bytes& buffer) {
  NoteEnding();
  ThrowIfLost();
  if (!leftovers.empty()) {
    connectionOfLastReceive = leftovers.front().connection;
    buffer = std::move(leftovers.front().message);
    leftovers.pop_front();
    return buffer.size();
  }
  std::optional<Bytes> message = socket && MayTake(*socket) ? socket->TakeMessage() : std::nullopt;
  if (!message) return 0;
  connectionOfLastReceive = connection;
  buffer = std::move(*message);
  return buffer.size();
}

void PlxWebSocket::Send(const PlxMessage&, ByteView frame) {
  if (socket && socket->IsOpen()) return socket->Send(frame);
  NoteEnding();
  if (error.empty()) error = "The connection is closed";
  ThrowIfLost();
}

void PlxWebSocket::Close() {
  if (!socket) return;
  socket->Close();
  while (std::optional<Bytes> message = socket->TakeMessage()) leftovers.push_back({connection, std::move(*message)});
  socket.reset();
}

// Gives whether the connection has ended since the last call.
bool PlxWebSocket::NoteEnding() {
  const std::optional<WebSocket::Ending> ending = socket ? socket->TakeEnding() : std::nullopt;
  if (!ending) return false;
  if (!ending->closeCode) {
    Log::Error("{}", ending->reason);
    error = ending->reason;
    return true;
  }
  Log::Info("Close by: {} {}", *ending->closeCode, ending->reason);
  if (ending->closeCode != WebSocket::kNormalClosure) {
    error = ending->reason.empty() ? fmt::format("Closed with code {}", *ending->closeCode) : ending->reason;
  }
  return true;
}

void PlxWebSocket::ThrowIfLost() {
  if (!error.empty()) throw PlxDisconnectException(std::exchange(error, {}));
}

}  // namespace pelluna
