/*
 * Drives the client transport against a listener in the same process, and at the end a whole
 * session against a separate Python server. Connect pairs the transport with a peer that stands
 * for the server, and the tests then act on one end and watch the other. The network works in its
 * own time, so nearly every check polls through Eventually instead of expecting a result at once.
 * Failures reach the owner as exceptions from the transport's calls, which Next and FailureOf turn
 * into text to compare.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "core/time/Clock.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/session/PlxSession.h"
#include "protocol/transport/PlxWebSocket.h"
#include "tests/protocol/Samples.h"
#include "tests/protocol/transport/Network.h"

namespace pelluna {
namespace {

using namespace samples;
using Texts = std::vector<std::string>;

struct WebSocketTest : testing::Test {
  // May be called again within a test: the transport is reopened and peer is replaced by the new
  // connection's end. A failed ASSERT leaves only this helper, so the test itself goes on.
  void Connect() {
    transport.Open("127.0.0.1", listener.Port(), nullptr);
    ASSERT_TRUE(Eventually([&] { return transport.WaitToOpen(); }));
    ASSERT_TRUE(Eventually([&] { return (peer = listener.Accept()) != nullptr; }));
  }

  /// The next message, or the failure in its place.
  std::string Next() {
    // If nothing comes before Eventually gives up, no failure is raised here and the text of the
    // untouched buffer, "", is returned.
    Bytes buffer;
    try {
      Eventually([&] { return transport.Receive(buffer) > 0; });
    } catch (const Error& failure) {
      return failure.what();
    }
    return ToText(buffer);
  }

  RsaKey key = ConfigureKey();
  WebSocketListener listener;
  PlxWebSocket transport;
  std::unique_ptr<WebSocket> peer;
};

TEST_F(WebSocketTest, ProvesTheTimeAndCarriesWholeMessages) {
  // The clock is set before connecting because the proof in the request's target carries this tick
  // count, written as 16 upper-case hex digits with the leading zero kept.
  const ManualClock clock(DateTime::FromTicks(0x08D7'8E4D'8C6C'00AB));
  Connect();
  const std::string prefix = "/?key=77&value=";
  ASSERT_TRUE(peer->Target().starts_with(prefix));
  EXPECT_EQ(ToText(key.Decrypt(Hex::Decode(peer->Target().substr(prefix.size())))), "08D78E4D8C6C00AB");

  // 300,000 bytes is more than the 65,535 that a WebSocket frame's 16-bit length can tell, so the
  // large message needs the longer length form or several frames. The short ones around it show
  // that the boundaries hold.
  const std::string large(300'000, 'x');
  for (const std::string& text : Texts{"one", large, "three"}) peer->Send(AsBytes(text));
  // Compared inside EXPECT_TRUE, so that a mismatch does not print 300,000 characters.
  for (const std::string& text : Texts{"one", large, "three"}) EXPECT_TRUE(Next() == text);

  // Closing straight after sending must not cut the message off: the peer sees the normal code
  // 1000 and can still take the text after the ending.
  transport.Send(PlxMessage(), AsBytes("last words"));
  transport.Close();
  std::optional<WebSocket::Ending> ending;
  ASSERT_TRUE(Eventually([&] { return (ending = peer->TakeEnding()).has_value(); }));
  EXPECT_EQ(ending->closeCode, 1000);
  EXPECT_EQ(peer->TakeMessage(), ToBytes("last words"));
}

// What its owner does not take is not read from the network either, so that the sender waits rather than the
// receiver's memory filling up; and nothing is lost once the owner takes it.
TEST_F(WebSocketTest, AnEndThatTakesNothingStopsReading) {
  Connect();
  const size_t size = 256 << 10, count = 64;
  for (size_t i = 0; i < count; ++i) peer->Send(Bytes(size, static_cast<uint8_t>(i)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // 64 messages of 262,144 bytes make 16 MiB. After half a second more than 8 MiB must still wait
  // at the sender, the rest being what the buffers in between took in.
  EXPECT_GT(peer->Unsent(), size * count / 2);

  for (size_t i = 0; i < count; ++i) {
    Bytes buffer;
    ASSERT_TRUE(Eventually([&] { return transport.Receive(buffer) > 0; }));
    // Each message is filled with its own index, so a lost, repeated or reordered one shows.
    ASSERT_EQ(buffer, Bytes(size, static_cast<uint8_t>(i)));
  }
  EXPECT_TRUE(Eventually([&] { return peer->Unsent() == 0; }));
}

// A test that plays both ends in step waits until so many messages have come: one counts once it is whole, before it
// is taken, and taking it changes nothing.
TEST_F(WebSocketTest, CountsTheMessagesThatHaveComeBeforeTheyAreTaken) {
  Connect();
  const WebSocket& socket = *transport.Socket();
  EXPECT_EQ(socket.MessagesReceived(), 0u);
  const std::string large(300'000, 'x');
  for (const std::string& text : Texts{"one", large, "three"}) peer->Send(AsBytes(text));
  ASSERT_TRUE(Eventually([&] { return socket.MessagesReceived() == 3; }));
  EXPECT_EQ(socket.MessagesTaken(), 0u);
  for (const std::string& text : Texts{"one", large, "three"}) EXPECT_TRUE(Next() == text);
  EXPECT_EQ(socket.MessagesReceived(), 3u);

  transport.Send(PlxMessage(), AsBytes("back"));
  EXPECT_TRUE(Eventually([&] { return peer->MessagesReceived() == 1; }));
  EXPECT_EQ(peer->MessagesTaken(), 0u);
}

TEST_F(WebSocketTest, EveryAbnormalEndIsALoss) {
  Connect();
  peer->Close(1011, "overloaded");
  // The failure's text is the peer's reason if it gave one, and otherwise names the code, as with
  // 1001 below.
  EXPECT_EQ(Next(), "overloaded");
  Connect();
  peer->Close(1001);
  EXPECT_EQ(Next(), "Closed with code 1001");
  Connect();
  peer->Abort();
  // An abort brings no code or reason, so only the presence of some failure text is checked.
  EXPECT_NE(Next(), "");
}

TEST_F(WebSocketTest, ANormalCloseShowsOnlyWhenSendingAndItsMessagesAreKept) {
  Connect();
  peer->Send(AsBytes("late"));
  peer->Close();
  // A normal close raises nothing by itself, so one-byte messages are sent until one fails.
  // FailureOf gives "no failure" as long as they go through.
  ASSERT_TRUE(Eventually([&] { return FailureOf([&] { transport.Send(PlxMessage(), Bytes(1)); }) != "no failure"; }));
  Connect();
  peer->Send(AsBytes("fresh"));
  // "late" came over the first connection and was never taken there. It survives the reopening,
  // comes before "fresh", and is still counted to connection 1.
  EXPECT_EQ(Next(), "late");
  EXPECT_EQ(transport.ConnectionOfLastReceive(), 1);
  EXPECT_EQ(Next(), "fresh");
  EXPECT_EQ(transport.ConnectionOfLastReceive(), 2);
}

TEST_F(WebSocketTest, ARefusedConnectIsReportedOnce) {
  // The temporary listener is gone at the end of this statement, which leaves a port that nobody
  // listens on.
  const int closedPort = WebSocketListener().Port();
  transport.Open("127.0.0.1", closedPort, nullptr);
  EXPECT_TRUE(Eventually([&] { return FailureOf([&] { transport.WaitToOpen(); }) == "Connection refused"; }));
  // The failure was handed over by the throwing call above; after that WaitToOpen just answers
  // false.
  EXPECT_FALSE(transport.WaitToOpen());
}

TEST_F(WebSocketTest, ASessionOutlivesALossWithAnIndependentServer) {
  // The path is relative, so the test must run from the folder that holds tests. pclose as the
  // deleter waits for the server to end.
  const std::unique_ptr<FILE, int (*)(FILE*)> server(
      popen("/usr/bin/python3 tests/protocol/transport/websocket_peer.py", "r"), pclose);
  // Gives a line without its newline, and "" once the output ends, which is what stops the reading
  // loop below.
  const auto readLine = [&] {
    char line[100];
    return fgets(line, sizeof line, server.get()) ? std::string(line, strcspn(line, "\n")) : "";
  };
  const int port = std::stoi(readLine());

  ManualClock clock;
  Texts answers;
  const auto session =
      New<PlxSession>("localhost", port, New<PlxWebSocket>(), New<PlxBitProtocolCodec>(New<Factory>()), nullptr);
  const auto call = [&](int type, const char* text) {
    session->SendMessage(ServiceClass::UserServer, type, New<TextRequest>(text),
                         {kNoOwner, [&](auto&, const Ref<PlxResponseMessage>& response, auto&...) {
                            answers.push_back(response->BodyAs<TextResponse>()->text);
                          }});
  };
  // Each poll updates the session first and tests the condition after it.
  const auto runUntil = [&](auto condition) { return Eventually([&] { return session->Update(), condition(); }); };
  session->ReconnectMessageHandler.Add(kNoOwner, [](auto&, Ref<PlxRequestMessage>* request) {
    *request = New<PlxRequestMessage>(ServiceClass::UserServer, 26, New<TextRequest>("relogin"));
  });

  session->Open("localhost", port);
  call(15, "login");
  ASSERT_TRUE(runUntil([&] { return answers.size() == 1; }));
  call(158, "buy");
  call(113, "heartbeat");
  call(412, "drop");
  ASSERT_TRUE(runUntil([&] { return session->State() == PlxSession::ConnectionState::Lost; }));
  call(20, "later");
  // The manual clock moves only when told to, so the time that the session lets pass before
  // reconnecting has to be given here.
  clock.AdvanceSeconds(6);
  ASSERT_TRUE(runUntil([&] { return answers.size() == 4; }));
  session->Close();

  // "buy" and "drop" were unanswered at the loss and are sent again, after "later", which was
  // queued while the connection was down. The heartbeat is not repeated, and "relogin" goes ahead
  // of them all but has no handler that would add an answer.
  EXPECT_EQ(answers, (Texts{"re login", "re later", "re buy", "re drop"}));
  Texts seen;
  for (std::string line; !(line = readLine()).empty();) seen.push_back(line);
  EXPECT_EQ(seen, (Texts{"1 login", "1 buy", "1 heartbeat", "1 drop", "2 relogin", "2 later", "2 buy", "2 drop"}));
}

}  // namespace
}  // namespace pelluna
