/*
 * Limits what the game sees of each connection to a snapshot taken by BeginFrame. A registry kept
 * by the constructor and destructor lets BeginEveryFrame reach them all.
 */
#include "tools/driver/SteppedWebSocket.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pelluna {
namespace {

/// Every one that exists; the game's thread alone makes and ends them.
std::vector<SteppedWebSocket*>& Existing() {
  static std::vector<SteppedWebSocket*> existing;
  return existing;
}

}  // namespace

SteppedWebSocket::SteppedWebSocket() { Existing().push_back(this); }

SteppedWebSocket::~SteppedWebSocket() { std::erase(Existing(), this); }

Ref<PlxITransport> SteppedWebSocket::Make() { return New<SteppedWebSocket>(); }

void SteppedWebSocket::BeginEveryFrame() {
  for (SteppedWebSocket* each : Existing()) each->BeginFrame();
}

void SteppedWebSocket::Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) {
  // Cleared before the new connection starts, so that it does not inherit the snapshot of an
  // earlier one.
  openAtFrame = false;
  receivedAtFrame = 0;
  PlxWebSocket::Open(host, port, std::move(handleOpen));
}

// The base is asked first, so its own work is done even while the snapshot still says closed.
bool SteppedWebSocket::WaitToOpen() { return PlxWebSocket::WaitToOpen() && openAtFrame; }

void SteppedWebSocket::BeginFrame() {
  openAtFrame = Socket() && Socket()->IsOpen();
  receivedAtFrame = Socket() ? Socket()->MessagesReceived() : 0;
}

// With 5 messages received at the frame's start and 3 taken, two more may go; a sixth waits for
// the next snapshot.
bool SteppedWebSocket::MayTake(const WebSocket& socket) const { return socket.MessagesTaken() < receivedAtFrame; }

}  // namespace pelluna
