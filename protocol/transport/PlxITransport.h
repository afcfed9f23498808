#pragma once

#include <string>

#include "core/data/Bytes.h"
#include "core/object/CallbackDelegate.h"
#include "core/object/Ref.h"

namespace pelluna {

class PlxMessage;

/// What a session moves its frames through. Every operation is for the main thread, and none blocks for long.
class PlxITransport : public Counted {
 public:
  /// Starts connecting. `handleOpen`, if given, is told true when connected and false when not (yet), from inside this
  /// call or a later Poll.
  virtual void Open(const std::string& host, int port, CallbackDelegate<bool> handleOpen) = 0;
  /// Called every frame until `handleOpen` has run.
  virtual void Poll() {}
  /// True when connected, false while connecting. Throws PlxDisconnectException when connecting has failed.
  virtual bool WaitToOpen() = 0;

  /// Fills or replaces `buffer` with the next received bytes and gives their number, 0 when there are none. Throws
  /// PlxDisconnectException when the connection is lost.
  virtual size_t Receive(Bytes& buffer) = 0;
  /// For a transport that delivers an earlier connection's bytes late: the number, from 1, of the connection that the
  /// last result of Receive came from.
  virtual int ConnectionOfLastReceive() const { return 0; }
  /// Sends one whole frame.
  virtual void Send(const PlxMessage& message, ByteView frame) = 0;

  /// Whether Shutdown is to be called before Close.
  virtual bool CanBeShutdown() const { return false; }
  virtual void Shutdown() {}
  virtual void Close() = 0;
};

}  // namespace pelluna
