#include "protocol/transport/rup/PlxRupTransport.h"

#include <algorithm>

#include "core/diagnostics/Log.h"
#include "protocol/codec/PlxCommsException.h"

namespace pelluna {

void PlxRupTransport::Open(const std::string& host, int port) {
  const std::optional<std::string> address = DatagramLink::ResolveHost(host);
  if (!address) throw CommsError("host could not be resolved: {}", host);

  channel.reset();
  for (int left = byteMessages.Count(); left > 0; --left) {
    if (auto message = byteMessages.Dequeue()) byteMessages.Enqueue(std::move(message));
  }
  openComplete = disconnected = ended = false;
  channel = std::make_unique<PlxRupChannel>(DatagramLink::Udp(*address, port), static_cast<PlxIRupCommHandler&>(*this));
  channel->Open();

  std::unique_lock lock(openSync);
  opened.wait(lock, [this] { return openComplete; });
  if (disconnected) throw PlxCommsException("Connect attempt failed");
}

void PlxRupTransport::Send(const PlxMessage& message, ByteView bytes) {
  if (ended) throw PlxDisconnectException("Connection lost");
  channel->Send(message, bytes);
}

size_t PlxRupTransport::Receive(std::span<uint8_t> buffer) {
  const std::shared_ptr<const Bytes> head = channel && !disconnected ? byteMessages.Peek() : nullptr;
  if (!head) throw PlxDisconnectException("Connection lost");
  const size_t count = std::min(buffer.size(), head->size() - multistepReadPos);
  std::copy_n(head->begin() + static_cast<ptrdiff_t>(multistepReadPos), count, buffer.begin());
  multistepReadPos += count;
  if (multistepReadPos == head->size()) {
    multistepReadPos = 0;
    byteMessages.Dequeue();
  }
  return count;
}

void PlxRupTransport::Close() {
  if (!channel) return;
  OnEndOfStream(*channel);
  channel->Close();
}

void PlxRupTransport::CompleteOpen() {
  const std::lock_guard lock(openSync);
  openComplete = true;
  opened.notify_all();
}

void PlxRupTransport::OnConnectError(PlxRupChannel&, const std::exception& error) {
  Log::Debug("handler - connect error: {}", error.what());
  CompleteOpen();
}

void PlxRupTransport::OnDisconectError(PlxRupChannel& from, const std::exception& error) {
  Log::Debug("handler - disconnect error: {}", error.what());
  OnDisconnect(from);
}

void PlxRupTransport::OnDisconnect(PlxRupChannel& from) {
  disconnected = true;
  OnEndOfStream(from);
  CompleteOpen();
}

void PlxRupTransport::onSendError(PlxRupChannel&, const std::exception& error) {
  Log::Warning("handler - send error: {}", error.what());
}

void PlxRupTransport::OnReceive(PlxRupChannel&, ByteView bytes) {
  byteMessages.Enqueue(std::make_shared<const Bytes>(bytes.begin(), bytes.end()));
}

// The reader hears of it when the connection goes, which follows.
void PlxRupTransport::OnReceiveError(PlxRupChannel&, const std::exception& error) {
  Log::Debug("handler - receive error: {}", error.what());
}

void PlxRupTransport::OnEndOfStream(PlxRupChannel&) {
  if (!ended.exchange(true)) byteMessages.Enqueue(nullptr);
}

}  // namespace pelluna
