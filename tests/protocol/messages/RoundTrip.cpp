#include "tests/protocol/messages/RoundTrip.h"

#include <gtest/gtest.h>

#include "core/diagnostics/Failure.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/codec/SampleWire.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/session/PlxResponseMessage.h"

namespace pelluna {
namespace {

/// Stands in for the row of a class that no factory builds.
struct OneMessageFactory : IMessageFactory {
  explicit OneMessageFactory(Ref<PlxMessage> message) : message(std::move(message)) {}
  Ref<PlxMessage> BuildMessage(const MessageHeader&) override { return message; }

  Ref<PlxMessage> message;
};

Bytes Encode(PlxMessage& message) {
  Bytes bytes;
  PlxBitProtocolCodec(nullptr, WireSide::Server).WriteMessage(message, bytes);
  return bytes;
}

/// `factory` may be none.
template <class Make>
void ExpectArrives(Make make, const Ref<IMessageFactory>& factory) {
  for (const bool filled : {false, true}) {
    const auto sent = make();
    PlxTransportObject& body = *sent->Body();
    SCOPED_TRACE(ReadableTypeName(typeid(body)) + (filled ? ", filled" : ", empty"));
    if (filled) SampleWire().Record(body);

    const PlxBitProtocolCodec receiver(factory ? factory : Ref<IMessageFactory>(New<OneMessageFactory>(make())));
    const Ref<PlxMessage> received = receiver.ReadMessage(Encode(*sent));
    const PlxTransportObject& receivedBody = *received.As<typename decltype(sent)::Element>()->Body();
    EXPECT_EQ(typeid(receivedBody), typeid(body));
    // An absent list of plain values is read as an empty one, so an empty body is compared after one trip.
    const Bytes expected = Encode(filled ? static_cast<PlxMessage&>(*sent) : *received);
    EXPECT_EQ(Encode(*receiver.ReadMessage(expected)), expected);
  }
}

Ref<IMessageFactory> FactoryOf(bool server, bool isRegistered) {
  if (!isRegistered) return nullptr;
  if (server) return New<ServerMessageFactory>();
  return New<ZqMessageFactory>();
}

}  // namespace

void ExpectRoundTrip(ServiceClass serviceClass, const CallClass& call, bool isRegistered) {
  MessageHeader header(7);
  header.svcClass = serviceClass;
  header.msgType = call.type;
  ExpectArrives([&] { return New<PlxRequestMessage>(header, call.newRequest()); }, FactoryOf(true, isRegistered));
  ExpectArrives([&] { return New<PlxResponseMessage>(header.Answer(), call.newResponse()); },
                FactoryOf(false, isRegistered));
  EXPECT_EQ(ZqMessageFactory().BuildMessage(header.Answer()) != nullptr, isRegistered) << call.type;
}

void ExpectRoundTrip(const NotifyClass& notify, bool isRegistered) {
  const MessageHeader header = notify.newMessage()->Header();
  ExpectArrives([&] { return Ref<PlxRequestMessage>(notify.newMessage()); },
                FactoryOf(header.svcClass == ServiceClass::SyncServer, isRegistered));
  EXPECT_EQ(MessageTables::FindNotify(header.svcClass, notify.type) != nullptr, isRegistered) << notify.type;
}

}  // namespace pelluna
