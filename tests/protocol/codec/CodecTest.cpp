/*
 * Checks the codec from the length prefix up to whole messages, comparing known bytes and passing
 * messages between a client and a server codec. Frames travel as byte arrays: EncodeFrame makes
 * one, FrameDecoder strips it down to its content, and ReadMessage turns that into a message with
 * the help of Factory. The side given to a codec matters, as only the server's can write
 * responses.
 */
#include <gtest/gtest.h>

#include "protocol/codec/FrameDecoder.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;

struct CodecTest : testing::Test {
  PlxBitProtocolCodec client{New<Factory>()};
  PlxBitProtocolCodec server{New<Factory>(), WireSide::Server};

  // Expects exactly one whole frame: the decoder is new for each call, so nothing carries over
  // from an earlier frame.
  static Ref<PlxMessage> Decode(const PlxIProtocolCodec& codec, const Bytes& frame) {
    FrameDecoder frames;
    frames.Append(frame);
    return codec.ReadMessage(frames.Next(codec).value());
  }

  // The id is given rather than drawn from the running count that new requests use, so the known
  // frames do not depend on which tests ran before.
  static MessageHeader Request(int type, int id) {
    MessageHeader header(id);
    header.svcClass = ServiceClass::UserServer;
    header.msgType = type;
    return header;
  }
};

TEST_F(CodecTest, LengthPrefixes) {
  // Seven bits go in each byte, high group first, with the top bit set on all but the last. 300 is
  // 2 * 128 + 44, hence 82 2c. Four bytes hold at most 2^28 - 1.
  const std::pair<uint32_t, std::string> cases[] = {
      {0, "00"},          {127, "7f"},           {128, "8100"},           {300, "822c"},
      {16'384, "818000"}, {2'097'151, "ffff7f"}, {2'097'152, "81808000"}, {268'435'455, "ffffff7f"}};
  for (const auto& [length, hex] : cases) {
    Bytes bytes;
    client.WriteLength(length, bytes);
    EXPECT_EQ(Hex::EncodeLower(bytes), hex);
    // The extra byte must be left unread, while a prefix cut short by one byte gives no length at
    // all.
    EXPECT_EQ(client.ReadLength(Hex::Decode(hex + "55"))->length, length);
    EXPECT_FALSE(client.ReadLength(ByteView(bytes).first(bytes.size() - 1)));
  }
  Bytes bytes;
  EXPECT_EQ(FailureOf([&] { client.WriteLength(1 << 28, bytes); }), "length is out of range");
}

TEST_F(CodecTest, LengthsFromThePeerAreChecked) {
  // The first is the largest length that WriteLength can write, yet too much to accept from a
  // peer. The second amounts to 2^32 + 5, which would pass for 5 if cut to 32 bits. The third
  // never ends.
  for (const Bytes& prefix : {Hex::Decode("ffffff7f"), Hex::Decode("9080808005"), Bytes(100, 0x80)}) {
    EXPECT_TRUE(FailureOf([&] { Decode(client, prefix); }).starts_with("Error: ")) << Hex::EncodeLower(prefix);
  }
}

TEST_F(CodecTest, KnownFrames) {
  PlxRequestMessage login(Request(15, 1), New<PlxService::PlxRequest>());
  EXPECT_EQ(Hex::EncodeLower(client.EncodeFrame(login)), "07206094f8300000");

  const std::string failure = "0a20e0964f488b9497c000";
  const auto error = Decode(client, Hex::Decode(failure)).As<PlxErrorMessage>();
  EXPECT_EQ(error->Header().msgType, 158);
  EXPECT_EQ(error->RequestId(), 8);
  EXPECT_EQ(error->ToString(), "ErrorMessage(header=MessageHeader(rc=5, ac=164, appString=null))");
  // The server must produce the very bytes that the client has just read, so the layout is fixed
  // in both directions.
  EXPECT_EQ(Hex::EncodeLower(server.EncodeFrame(*New<PlxErrorMessage>(Request(158, 8).Answer(5, 164)))), failure);

  // These bytes go straight to ReadMessage, past FrameDecoder. Neither throws, so a caller must be
  // ready for a null message and for one without a header.
  EXPECT_FALSE(client.ReadMessage(Hex::Decode("80")));
  EXPECT_FALSE(client.ReadMessage(Hex::Decode("40"))->HasHeader());
}

TEST_F(CodecTest, CarriesEachKindOfMessageBetweenTheEnds) {
  PlxRequestMessage first(ServiceClass::SyncServer, 33, New<TextRequest>("hello"));
  PlxRequestMessage second(ServiceClass::UserServer, 2, nullptr);
  // Ids are drawn when a request is constructed, not when it is encoded, so encoding the second
  // one first changes nothing.
  EXPECT_EQ(second.RequestId(), first.RequestId() + 1);
  EXPECT_FALSE(Decode(server, client.EncodeFrame(second)).As<PlxRequestMessage>()->Body());
  const auto request = Decode(server, client.EncodeFrame(first)).As<PlxRequestMessage>();
  EXPECT_EQ(request->BodyAs<TextRequest>()->text, "hello");

  PlxResponseMessage answer(request->Header().Answer(), New<TextResponse>("welcome"));
  EXPECT_EQ(FailureOf([&] { client.EncodeFrame(answer); }), "Error: Responses do not support serialization");
  const auto response = Decode(client, server.EncodeFrame(answer)).As<PlxResponseMessage>();
  // Answer carries over the id of the request, which is what ties a response to it.
  EXPECT_EQ(response->RequestId(), first.RequestId());
  EXPECT_EQ(response->BodyAs<TextResponse>()->text, "welcome");

  PlxErrorMessage refusal(request->Header().Answer(5, PlxAC::MULT_ERRS, "several"));
  // The second entry has no string, to show that its code still arrives.
  refusal.Header().appCodeArray = {{101, "name"}, {104, nullptr}};
  const MessageHeader refused = Decode(client, server.EncodeFrame(refusal))->Header();
  EXPECT_EQ(refused.appString, "several");
  EXPECT_EQ(refused.appCodeArray[0].str, "name");
  EXPECT_EQ(refused.appCodeArray[1].code, 104);

  const auto push = Decode(client, server.EncodeFrame(*Notification(ServiceClass::Client, 8, "hi"))).As<PlxNotifyMsg>();
  EXPECT_EQ(push->RequestId(), -1);
  EXPECT_EQ(push->BodyAs<TextRequest>()->text, "hi");

  // Encoding works because the server never asks the factory; the failure comes at the client,
  // whose factory returns null for this type.
  const Bytes unknown = server.EncodeFrame(*Notification(ServiceClass::Client, kUnknownType, ""));
  EXPECT_EQ(FailureOf([&] { Decode(client, unknown); }),
            "Error: null message encountered. header: MessageHeader(rc=0, ac=0, appString=null)");
}

}  // namespace
}  // namespace pelluna
