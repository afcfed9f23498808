#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/session/PlxSession.h"
#include "protocol/transport/PlxBidirectionalSocketTransport.h"
#include "protocol/transport/PlxHttpTunnelingTransport.h"
#include "tests/protocol/Samples.h"
#include "tests/protocol/transport/Network.h"
#include "tests/protocol/transport/RawSocket.h"

namespace pelluna {
namespace {

using namespace samples;
using State = PlxSession::ConnectionState;

struct TcpTest : testing::Test {
  std::unique_ptr<RawSocket> Accept() {
    std::unique_ptr<RawSocket> accepted;
    EXPECT_TRUE(Eventually([&] { return (accepted = listener.Accept()) != nullptr; }));
    return accepted;
  }

  /// Reads `count` bytes while `drive` keeps the client going.
  static std::string Read(RawSocket& socket, size_t count, auto drive) {
    std::string text;
    Eventually([&] {
      drive();
      for (std::string more; !(more = socket.Read()).empty();) text += more;
      return text.size() >= count;
    });
    return text;
  }

  ManualClock clock;
  RawSocket listener{SOCK_STREAM};
  Bytes buffer = Bytes(8192);
};

TEST_F(TcpTest, ASessionExchangesNoticesAnOrderlyCloseAndReconnects) {
  const PlxBitProtocolCodec server(New<Factory>(), WireSide::Server);
  const auto session = New<PlxSession>(nullptr, 0, New<PlxBidirectionalSocketTransport>(),
                                       New<PlxBitProtocolCodec>(New<Factory>()), nullptr);
  const auto runUntil = [&](auto condition) { return Eventually([&] { return session->Update(), condition(); }); };
  String answer;
  session->Open("127.0.0.1", listener.Port());
  session->SendMessage(ServiceClass::UserServer, 20, New<TextRequest>("ping"),
                       {kNoOwner, [&](auto&, const Ref<PlxResponseMessage>& response, auto&...) {
                          answer = response->BodyAs<TextResponse>()->text;
                        }});
  std::unique_ptr<RawSocket> peer = Accept();
  EXPECT_EQ(session->State(), State::Idle) << "only Update may change the session";

  const std::string frame = Read(*peer, 1, [&] { session->Update(); });
  peer.reset();
  ASSERT_TRUE(runUntil([&] { return session->State() == State::Lost; }));
  clock.AdvanceSeconds(6);
  session->Update();
  peer = Accept();
  EXPECT_EQ(Read(*peer, frame.size(), [&] { session->Update(); }), frame);

  const MessageHeader request = server.ReadMessage(AsBytes(frame).subspan(1))->Header();
  peer->Write(server.EncodeFrame(*New<PlxResponseMessage>(request.Answer(), New<TextResponse>("pong"))));
  EXPECT_TRUE(runUntil([&] { return answer == "pong"; }));
}

TEST_F(TcpTest, KeepsWhatTheSocketCannotTakeUntilThePeerStallsForGood) {
  PlxBidirectionalSocketTransport transport;
  EXPECT_EQ(FailureOf([&] { transport.Receive(buffer); }), "Connection lost");
  transport.Open("127.0.0.1", listener.Port(), nullptr);
  const auto peer = Accept();
  ASSERT_TRUE(Eventually([&] { return transport.WaitToOpen(); }));

  std::string large;
  for (int i = 0; large.size() < 8'000'000; ++i) large += std::string(4099, 'a' + i % 26);
  transport.Send(PlxMessage(), AsBytes(large));
  transport.Send(PlxMessage(), AsBytes("tail"));
  EXPECT_TRUE(Read(*peer, large.size() + 4, [&] { transport.Receive(buffer); }) == large + "tail");

  for (int i = 0; i < 6; ++i) transport.Send(PlxMessage(), AsBytes(large));
  EXPECT_TRUE(Eventually([&] {
    clock.AdvanceSeconds(1);
    return FailureOf([&] { transport.Receive(buffer); }) == "Connection lost";
  }));
  EXPECT_FALSE(transport.CanBeShutdown());
}

TEST_F(TcpTest, TriesEachAddressAndReportsWhenNoneAnswers) {
  PlxSocketBase connector;
  connector.ConnectTo({"127.0.0.2", "127.0.0.1"}, listener.Port());
  ASSERT_TRUE(Eventually([&] { return !connector.IsConnecting(); }));
  EXPECT_TRUE(connector.TakeSocket());

  PlxBidirectionalSocketTransport transport;
  std::vector<bool> outcomes;
  transport.Open("127.0.0.2", listener.Port(), {kNoOwner, [&](bool connected) { outcomes.push_back(connected); }});
  ASSERT_TRUE(Eventually([&] { return transport.Poll(), !outcomes.empty(); }));
  EXPECT_THROW(transport.WaitToOpen(), PlxDisconnectException);
  EXPECT_EQ(outcomes, std::vector{false});
}

struct HttpTunnelTest : TcpTest {
  void Open(std::string_view response) {
    tunnel.Open("127.0.0.1", listener.Port());
    stream = Accept();
    const std::string get = "GET /connect? HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    EXPECT_EQ(Read(*stream, get.size(), [&] { tunnel.Receive(buffer); }), get);
    stream->Write(AsBytes(response));
  }

  std::string Next() {
    size_t count = 0;
    Eventually([&] { return (count = tunnel.Receive(buffer)) > 0; });
    return ToText(ByteView(buffer).first(count));
  }

  PlxHttpTunnelingTransport tunnel;
  std::unique_ptr<RawSocket> stream;
  const std::string id = std::string(32, '7');
  const std::string reply = id + "a" + '\0';
};

TEST_F(HttpTunnelTest, CarriesAnExchange) {
  Open("HTTP/1.1 200 OK\r\nServer: test\r\n\r\n" + reply);
  tunnel.HandleOpen(AsBytes(Next()));
  tunnel.Send(AsBytes("first"));
  const auto first = Accept();
  tunnel.Send(AsBytes("other"));
  const auto second = Accept();

  const std::string indent(12, ' ');
  const std::string head = "POST /request? HTTP/1.1\r\n" + indent +
                           "Content-Type: application/x-www-form-urlencoded\r\n" + indent + "X-ZValue: " + id + "\r\n" +
                           indent + "Content-Length: 5\r\n\r\n";
  EXPECT_EQ(Read(*first, head.size() + 5, [&] { tunnel.Receive(buffer); }), head + "first");
  EXPECT_EQ(Read(*second, head.size() + 5, [&] { tunnel.Receive(buffer); }), head + "other");
  stream->Write(AsBytes("an\r\n\r\nanswer"));
  EXPECT_EQ(Next(), "an\r\n\r\nanswer");
  stream.reset();
  EXPECT_THROW(Next(), PlxDisconnectException);
}

TEST_F(HttpTunnelTest, RefusesWhatIsNotItsStream) {
  Open("HTTP/1.1 502 Bad Gateway\r\n\r\n<html>");
  EXPECT_EQ(FailureOf([&] { Next(); }), "The server did not answer with a 2xx status");
  stream->Write(AsBytes("</html>"));
  EXPECT_THROW(Next(), PlxDisconnectException);
  Open("HTTP/1.1 200 OK\r\n");
  EXPECT_TRUE(FailureOf([&] { Next(); }).starts_with("Did not find a second line feed in the response"));

  EXPECT_EQ(FailureOf([&] { tunnel.HandleOpen(AsBytes(id + "b" + '\0')); }),
            "XXTEA obfuscation is not currently supported");
  EXPECT_THROW(tunnel.HandleOpen(AsBytes(id)), OutOfRangeError);
  EXPECT_THROW(tunnel.HandleOpen(AsBytes("x\r\nA: b" + reply.substr(7))), PlxCommsException);
  EXPECT_EQ(tunnel.SessionID(), id);
}

}  // namespace
}  // namespace pelluna
