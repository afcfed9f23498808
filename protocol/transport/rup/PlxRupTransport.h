#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "protocol/transport/rup/PlxRupChannel.h"
#include "protocol/util/PlxBlockingQueue.h"

namespace pelluna {

/// A reliable UDP channel behind an Open and a Receive that block. Between two calls of Open, one thread may receive
/// while others send and close.
class PlxRupTransport final : private PlxIRupCommHandler {
 public:
  /// Returns once connected. Throws PlxCommsException otherwise, after 15 seconds at the latest.
  void Open(const std::string& host, int port);
  /// Throws PlxDisconnectException once the connection has ended.
  void Send(const PlxMessage& message, ByteView bytes);
  /// Waits for the channel's next delivery and copies as much of it as fits. Throws PlxDisconnectException at once
  /// after a failure, and after an orderly close when all that arrived before it has been read.
  size_t Receive(std::span<uint8_t> buffer);
  void Close();

 private:
  void OnConnect(PlxRupChannel&) override { CompleteOpen(); }
  void OnConnectError(PlxRupChannel&, const std::exception& error) override;
  void OnDisconnect(PlxRupChannel& from) override;
  void OnDisconectError(PlxRupChannel& from, const std::exception& error) override;
  void onSendError(PlxRupChannel&, const std::exception& error) override;
  void OnReceive(PlxRupChannel&, ByteView bytes) override;
  void OnReceiveError(PlxRupChannel&, const std::exception& error) override;
  void OnEndOfStream(PlxRupChannel&) override;
  void CompleteOpen();

  PlxBlockingQueue<std::shared_ptr<const Bytes>> byteMessages;  // a null entry marks the end of a connection
  size_t multistepReadPos = 0;

  std::mutex openSync;
  std::condition_variable opened;
  bool openComplete = false;
  std::atomic<bool> disconnected = false;
  std::atomic<bool> ended = true;

  std::unique_ptr<PlxRupChannel> channel;  // last, so that its callbacks end before what they use
};

}  // namespace pelluna
