#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/session/PlxMessage.h"
#include "protocol/transport/rup/PlxRupChannel.h"

namespace pelluna {

namespace samples {

/// A reliable channel whose datagrams and timer the test handles itself.
class RupEnd final : public PlxIRupCommHandler {
 public:
  explicit RupEnd(int32_t initialSequence) : channel(std::make_unique<Link>(*this), *this, initialSequence) {
    channel.Open();
  }

  void Arrive(ByteView datagram) { listener->OnDatagram(datagram); }
  void Tick() { listener->OnTimer(); }
  void Send(ByteView bytes, bool discardable = false) {
    PlxMessage message{MessageHeader()};
    message.Header().SetDiscardable(discardable);
    channel.Send(message, bytes);
  }
  /// Answers the SYN, and forgets the handshake.
  void Accept(int32_t peerSequence) {
    const int32_t next = SequenceAfter(PlxRupHeader::GetSequence(TakeSent().at(0)));
    Arrive(PlxRupHeader(PlxRupHeader::SYNACK, peerSequence, next, 100).Serialize());
    sent.clear();
    heard.clear();
  }
  std::vector<Bytes> TakeSent() { return std::exchange(sent, {}); }

  std::vector<std::string> heard;
  std::vector<std::string> received;
  /// Runs while the channel drops its link, as a callback the link waits for would.
  std::function<void(DatagramLink::Listener&)> whileDropped;

 private:
  struct Link : DatagramLink {
    explicit Link(RupEnd& end) : end(end) {}
    ~Link() override {
      if (end.whileDropped) end.whileDropped(*end.listener);
    }
    void Open(Listener& listener) override { end.listener = &listener; }
    bool Send(ByteView datagram) override {
      end.sent.emplace_back(datagram.begin(), datagram.end());
      return true;
    }
    void Close() override {}
    std::string LocalEndpoint() const override { return "127.0.0.1:1"; }
    std::string RemoteEndpoint() const override { return "127.0.0.1:2"; }

    RupEnd& end;
  };

  void OnConnect(PlxRupChannel&) override { heard.push_back("connected"); }
  void OnConnectError(PlxRupChannel&, const std::exception& error) override { heard.push_back(error.what()); }
  void OnDisconnect(PlxRupChannel&) override { heard.push_back("disconnected"); }
  void OnDisconectError(PlxRupChannel&, const std::exception& error) override { heard.push_back(error.what()); }
  void onSendError(PlxRupChannel&, const std::exception& error) override { heard.push_back(error.what()); }
  void OnReceive(PlxRupChannel&, ByteView bytes) override { received.push_back(ToText(bytes)); }
  void OnReceiveError(PlxRupChannel&, const std::exception& error) override { heard.push_back(error.what()); }
  void OnEndOfStream(PlxRupChannel&) override { heard.push_back("end"); }

  DatagramLink::Listener* listener = nullptr;
  std::vector<Bytes> sent;

 public:
  PlxRupChannel channel;  // last, since opening it uses the rest
};

}  // namespace samples

}  // namespace pelluna
