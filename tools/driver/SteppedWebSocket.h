#pragma once

#include <cstdint>
#include <string>

#include "protocol/transport/PlxWebSocket.h"

namespace pelluna {

/// The client's connection in a journey, which the game sees change only from one frame to the next. The network's
/// thread finishes a handshake and receives a message whenever it is quick enough, so what the game begins during a
/// frame, such as opening a connection or sending a call that the sandbox answers at once, may have come by the time
/// the same frame looks again, or not. This one shows as open only from the beginning of a frame at which it was open,
/// and gives only the messages that had come by then.
class SteppedWebSocket final : public PlxWebSocket {
 public:
  SteppedWebSocket();
  ~SteppedWebSocket() override;
  SteppedWebSocket(const SteppedWebSocket&) = delete;
  SteppedWebSocket& operator=(const SteppedWebSocket&) = delete;

  /// For SessionManager::makeEveryTransport.
  static Ref<PlxITransport> Make();
  /// BeginFrame for every one that exists, also those of a session that is no longer the client's current one, such as
  /// the login screen's, so that none keeps what came on it for ever.
  static void BeginEveryFrame();

  void Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) override;
  /// An ending shows at once, as it would.
  bool WaitToOpen() override;
  /// At the beginning of each frame, once what the sandbox sent has come and the connections that were opening have
  /// opened.
  void BeginFrame();

 private:
  bool MayTake(const WebSocket& socket) const override;

  bool openAtFrame = false;
  uint64_t receivedAtFrame = 0;
};

}  // namespace pelluna
