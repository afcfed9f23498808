#pragma once

#include <exception>

#include "core/data/Bytes.h"

namespace pelluna {

class PlxRupChannel;

/// Hears what happens on a reliable channel. Calls come on any thread with the channel's lock held, so a handler must
/// not wait for a thread that uses the channel, nor destroy the channel.
class PlxIRupCommHandler {
 public:
  virtual void OnConnect(PlxRupChannel& channel) = 0;
  /// OnConnect threw.
  virtual void OnConnectError(PlxRupChannel& channel, const std::exception& error) = 0;
  /// One of these two comes once when a failure ends the connection.
  virtual void OnDisconnect(PlxRupChannel& channel) = 0;
  virtual void OnDisconectError(PlxRupChannel& channel, const std::exception& error) = 0;
  virtual void onSendError(PlxRupChannel& channel, const std::exception& error) = 0;
  /// The next stretch of the reliable stream, or one whole discardable message.
  virtual void OnReceive(PlxRupChannel& channel, ByteView bytes) = 0;
  virtual void OnReceiveError(PlxRupChannel& channel, const std::exception& error) = 0;
  /// Comes once, when nothing more will be received, however the connection ended.
  virtual void OnEndOfStream(PlxRupChannel&) {}

 protected:
  ~PlxIRupCommHandler() = default;
};

}  // namespace pelluna
