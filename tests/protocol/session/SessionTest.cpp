/*
 * Runs a PlxSession against a scripted transport and a hand-driven clock, covering sending,
 * pairing answers, losing and restoring the connection, and closing. FakeTransport records what
 * the session sends and hands out the chunks a test queues, while a codec on the server side
 * builds the frames that arrive. The session moves only when Run calls Update, so each test
 * decides what falls into which frame. Events, answers and errors are all written to one list,
 * which makes their order part of what is checked.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxSession.h"
#include "tests/protocol/Samples.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

using namespace samples;
using State = PlxSession::ConnectionState;
using Texts = std::vector<std::string>;
constexpr ServiceClass kUser = ServiceClass::UserServer;
constexpr ServiceClass kSync = ServiceClass::SyncServer;

// The failure flags lost, failsToOpen and failsToSend clear themselves when they fire, so one
// setting causes one failure and the next attempt works. The refusing flag stays on until a test
// turns it off.
struct FakeTransport : PlxITransport {
  void Open(const std::string&, int, CallbackDelegate<bool> handleOpen) override {
    ++opens;
    if (std::exchange(failsToOpen, false)) throw PlxCommsException("no");
    if (handleOpen) handleOpen(false);
  }
  bool WaitToOpen() override {
    if (refusing) throw PlxDisconnectException("refused");
    return true;
  }
  size_t Receive(Bytes& buffer) override {
    if (std::exchange(lost, false)) throw PlxDisconnectException("lost");
    if (incoming.empty()) return 0;
    // The connection number changes only when a chunk is taken, even an empty one, so a test can
    // pose as another connection without sending bytes.
    std::tie(buffer, connection) = incoming.front();
    incoming.pop_front();
    return buffer.size();
  }
  int ConnectionOfLastReceive() const override { return connection; }
  void Send(const PlxMessage& message, ByteView) override {
    if (std::exchange(failsToSend, false)) throw PlxCommsException("no");
    // A failed send has already thrown, so the list holds only what went out. Each message that
    // gets here must be a request with a text body.
    const std::string text = dynamic_cast<const PlxRequestMessage&>(message).BodyAs<TextRequest>()->text;
    sent.push_back(text);
    // A text that is sent again replaces its header, so answers always match the latest sending.
    headers[text] = message.Header();
  }
  // Closing discards nothing: queued chunks and flags outlive a connection, and tests with late
  // bytes rely on that.
  void Close() override {}

  int opens = 0;
  int connection = 0;
  bool refusing = false;
  bool lost = false;
  bool failsToOpen = false;
  bool failsToSend = false;
  std::deque<std::pair<Bytes, int>> incoming;
  Texts sent;
  std::map<std::string, MessageHeader> headers;
};

struct SessionTest : testing::Test {
  SessionTest() {
    session->ConnectionOpen.Add(kNoOwner, [this] { heard.push_back("open"); });
    session->ConnectionLost.Add(kNoOwner, [this] { heard.push_back("lost"); });
    session->ConnectionRestored.Add(kNoOwner, [this] { heard.push_back("restored"); });
    session->Disconnected.Add(kNoOwner, [this] { heard.push_back("disconnected"); });
    // The session asks this handler for the message that logs in again. It is sent before anything
    // else once the connection is back.
    session->ReconnectMessageHandler.Add(kNoOwner, [](auto&, Ref<PlxRequestMessage>* request) {
      *request = New<PlxRequestMessage>(kUser, 26, New<TextRequest>("relogin"));
    });
    session->RegisterMessageHandler(8, {kNoOwner, [this](auto&, const Ref<PlxMessage>& push) {
                                          heard.push_back(push.As<PlxNotifyMsg>()->BodyAs<TextRequest>()->text);
                                        }});
    session->Open("server", 1);
    // The opening is announced in a frame, not inside Open. Taking the event here lets each test
    // start with an empty list.
    Run();
    EXPECT_EQ(Heard(), Texts{"open"});
  }

  void Run(int frames = 1) {
    while (frames-- > 0) session->Update();
  }
  // Reading empties the list, so an expectation covers only what has happened since the last look.
  Texts Heard() { return std::exchange(heard, {}); }
  Texts Sent() { return std::exchange(transport->sent, {}); }

  void Call(String text, int type = 20, ServiceClass serviceClass = kUser) {
    Call(New<TextRequest>(text), type, serviceClass);
  }
  void Call(Ref<PlxService::PlxRequest> body, int type, ServiceClass serviceClass) {
    session->SendMessage(
        serviceClass, type, body,
        {kNoOwner,
         [this](auto&, auto& response, auto&...) { heard.push_back(response->template BodyAs<TextResponse>()->text); }},
        {kNoOwner,
         [this](auto&, auto& error, auto&...) { heard.push_back(fmt::format("error {}", error->ResultCode())); }});
  }

  // Only a text that has been sent can be answered; for another one the lookup throws.
  Bytes AnswerTo(const std::string& text) {
    return server.EncodeFrame(
        *New<PlxResponseMessage>(transport->headers.at(text).Answer(), New<TextResponse>("re " + text)));
  }
  // The result code is always 5 and is what the error handler writes down, so a refusal reads
  // "error 5" whatever appCode is.
  Bytes RefusalOf(const std::string& text, int appCode) {
    return server.EncodeFrame(*New<PlxErrorMessage>(transport->headers.at(text).Answer(5, appCode)));
  }
  Bytes Push(String text, int type = 8) { return server.EncodeFrame(*Notification(ServiceClass::Client, type, text)); }
  static Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
  // A chunk and one frame go together, so whatever the bytes cause in that frame has happened on
  // return.
  void Arrive(ByteView bytes, int connection = 0) {
    transport->incoming.emplace_back(Bytes(bytes.begin(), bytes.end()), connection);
    Run();
  }

  void Lose() {
    transport->lost = true;
    Run();
  }
  void Reconnect() {
    // The wait before an attempt is just over at 5.1 seconds; at exactly 5 it is not.
    clock.AdvanceSeconds(5.1);
    Run(2);
  }

  // The clock is declared first because members are built in order, and the session must find it
  // in place.
  ManualClock clock;
  PlxBitProtocolCodec server{New<Factory>(), WireSide::Server};
  Ref<FakeTransport> transport = New<FakeTransport>();
  Ref<PlxSession> session = New<PlxSession>("server", 1, transport, New<PlxBitProtocolCodec>(New<Factory>()), nullptr);
  Texts heard;
};

TEST_F(SessionTest, WritesOneMessageAFrameAndPairsAnswersById) {
  EXPECT_EQ(session->Open("other", 2).status, ConnectionResultStatus::AlreadyOpen);
  Call("a");
  Call("b");
  Run();
  EXPECT_EQ(Sent(), Texts{"a"});
  Run();
  clock.AdvanceSeconds(500);
  // Answers are handed out before pushes, although the push arrived first. The second answer to
  // "b" finds no waiting request and is dropped, and the 500 seconds of silence before it have
  // failed neither request.
  Arrive(Join({Push("pushed"), AnswerTo("b"), AnswerTo("b"), Hex::Decode("028000"), RefusalOf("a", 18)}));
  EXPECT_EQ(Heard(), (Texts{"re b", "error 5", "pushed"}));
}

// A client whose frames stand still still tells the server that it is there: everything queued goes out at once, and
// what has arrived waits for the next frame.
TEST_F(SessionTest, WritingWhatIsQueuedSendsItAllAndDeliversNothing) {
  Call("a");
  Call("b");
  Run();
  EXPECT_EQ(Sent(), Texts{"a"});
  transport->incoming.emplace_back(Join({AnswerTo("a"), Push("pushed")}), 0);
  Call("c");
  session->WriteQueued();
  EXPECT_EQ(Sent(), (Texts{"b", "c"}));
  EXPECT_EQ(Heard(), Texts{});
  Run();
  EXPECT_EQ(Heard(), (Texts{"re a", "pushed"}));
  // A failed send counts as a lost connection straight away, without waiting for a frame. "e" is
  // not tried after "d" has failed.
  transport->failsToSend = true;
  Call("d");
  Call("e");
  session->WriteQueued();
  EXPECT_EQ(Sent(), Texts{});
  EXPECT_EQ(Heard(), Texts{"lost"});
}

// What nobody takes is noted for debugging, and nothing else happens to it.
TEST_F(SessionTest, NotesWhatNobodyTakes) {
  Texts notes;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Debug) notes.emplace_back(line);
  });
  Call("a");
  Run();
  const int id = transport->headers.at("a").requestId;
  // The second answer leaves two notes, one with its id and one with the queue's length. The push
  // of type 9, for which no handler is registered, leaves the third.
  Arrive(Join({AnswerTo("a"), AnswerTo("a"), Push("odd", 9)}));
  EXPECT_EQ(Heard(), Texts{"re a"});
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0], fmt::format("No handler found for requestid {} : Message type 20", id));
  EXPECT_EQ(notes[1], "No of messages in the request queue:1");
  EXPECT_TRUE(notes[2].starts_with("No handler found for the Message request: ")) << notes[2];

  session->Close();
  transport->failsToOpen = true;
  EXPECT_EQ(session->Open("server", 1).status, ConnectionResultStatus::FailedToConnect);
  EXPECT_EQ(notes.back(), "Failed to connect:  at server:1 no");
}

TEST_F(SessionTest, HandsBackTheRequestItsContextAndTheTimeItTook) {
  const auto describe = [this](auto&, const Ref<PlxResponseMessage>& response, const Ref<PlxRequestMessage>& request,
                               const ViewContext& context) {
    heard.push_back(fmt::format("{} {} {}", request->BodyAs<TextRequest>()->text, std::any_cast<int>(context.state),
                                response->ExecutionTime()));
  };
  session->SendMessage(kUser, 20, New<TextRequest>("a"), {kNoOwner, describe}, {}, {DeferredBase(), 7});
  Run();
  // The time is given in whole milliseconds and cut, not rounded: 250.9 becomes 250.
  clock.AdvanceSeconds(0.2509);
  Arrive(AnswerTo("a"));
  EXPECT_EQ(Heard(), Texts{"a 7 250"});
}

TEST_F(SessionTest, PutsFramesTogetherHoweverTheyAreCut) {
  // With 200 characters the frame is too long for a length of one byte, so some cuts also fall
  // inside the length itself.
  const std::string longText(200, 'x');
  const Bytes stream = Join({Push("one"), Push(longText), Push("three")});
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    Arrive(ByteView(stream).first(cut));
    Arrive(ByteView(stream).subspan(cut));
    // The loop has to stop at the first failure, because leftover bytes would spoil each later
    // cut.
    ASSERT_EQ(Heard(), (Texts{"one", longText, "three"})) << cut;
  }
}

TEST_F(SessionTest, LogsInAgainAndResendsWhatWasNotAnswered) {
  for (const char* text : {"first", "answered", "second"}) Call(text);
  Call("login", 15);
  Call("heartbeat", 113);
  // The type alone doesn't decide what is sent again: 15 on the user service is dropped after a
  // loss, while 15 on the sync service is repeated.
  Call("sync 15", 15, kSync);
  session->SendMessage(Notification(kSync, 7, "old move"));
  session->SendMessage(Notification(kSync, 7, "new move"));
  // One message goes out per frame, so eight frames empty the queue before the connection is lost.
  Run(8);
  Arrive(AnswerTo("answered"));
  Lose();
  Call("while lost");
  Sent();

  clock.AdvanceSeconds(5);
  Run(3);
  EXPECT_EQ(session->State(), State::Lost);
  Reconnect();
  Run(3);
  // Until the login is answered nothing else may go out, however many frames pass.
  EXPECT_EQ(Sent(), Texts{"relogin"});
  Arrive(AnswerTo("relogin"));
  Run(9);
  // What was still queued goes first, then the newest move, then the unanswered requests in their
  // old order. The earlier move is left out, since the later one replaces it.
  EXPECT_EQ(Sent(), (Texts{"while lost", "new move", "first", "second", "sync 15"}));
  Arrive(AnswerTo("first"));
  // The login and the heartbeat, which are not sent again, fail at once.
  EXPECT_EQ(Heard(), (Texts{"re answered", "lost", "error 45", "error 45", "restored", "re first"}));
}

TEST_F(SessionTest, ARequestThatIsNotSentAgainFailsWhenItsAnswerIsLostAndOnlyThen) {
  Call("logout", 19);
  Run();
  Lose();
  EXPECT_EQ(Heard(), (Texts{"lost", "error 45"}));
  // This one is queued during the loss and was never sent, so no answer can have gone missing. It
  // waits for the login instead of failing.
  Call("queued logout", 19);
  Reconnect();
  Arrive(AnswerTo("relogin"));
  Run(3);
  EXPECT_EQ(Sent(), (Texts{"logout", "relogin", "queued logout"}));
  Arrive(AnswerTo("queued logout"));
  EXPECT_EQ(Heard(), (Texts{"restored", "re queued logout"}));
}

TEST_F(SessionTest, GivesUpAfterSixAttemptsCountedFromTheLastLogin) {
  Lose();
  Reconnect();
  // A refused login counts as a failed attempt, but the login that succeeds next sets the count
  // back to zero. The six attempts below therefore all belong to the second loss.
  Arrive(RefusalOf("relogin", PlxAC::ERR));
  Run();
  Reconnect();
  Arrive(AnswerTo("relogin"));

  Lose();
  transport->refusing = true;
  transport->opens = 0;
  while (heard.back() != "disconnected" && transport->opens < 10) Reconnect();
  // The loop above would stop at ten, so a session that never gave up fails here instead of
  // hanging.
  EXPECT_EQ(transport->opens, 6);
  EXPECT_EQ(PendingWork::Count(), 0);
}

TEST_F(SessionTest, AnAttemptThatCannotEvenBeginIsFollowedByAnother) {
  Lose();
  transport->failsToOpen = true;
  Reconnect();
  // The exception from Open is caught and counted inside the session's frame. It must not stop the
  // later attempts.
  EXPECT_EQ(TakeCaughtFailures(), 1);
  EXPECT_EQ(Sent(), Texts{});
  Reconnect();
  Arrive(AnswerTo("relogin"));
  EXPECT_EQ(heard.back(), "restored");
}

TEST_F(SessionTest, ExpiresWhenTheServerNoLongerKnowsIt) {
  Lose();
  Reconnect();
  // Unlike the general error in the test before last, this code ends the session: it is expired
  // for one frame, then closed, with no further attempt.
  Arrive(RefusalOf("relogin", PlxAC::SESSION));
  EXPECT_EQ(session->State(), State::SessionExpired);
  Run();
  EXPECT_EQ(session->State(), State::Closed);
  EXPECT_EQ(Heard(), (Texts{"lost", "disconnected"}));
}

TEST_F(SessionTest, KeepsAMessageThatCouldNotBeSent) {
  // Without a handler there is no login to wait for, so the connection counts as restored at once
  // and the kept message goes out.
  session->ReconnectMessageHandler.Clear();
  transport->failsToSend = true;
  Call("a");
  Run();
  Reconnect();
  Run(2);
  EXPECT_EQ(Sent(), Texts{"a"});
  EXPECT_EQ(Heard(), (Texts{"lost", "restored"}));
}

TEST_F(SessionTest, DropsAMessageThatCannotBeEncoded) {
  struct Broken : PlxService::PlxRequest {
    // The failure comes while encoding, before the transport is touched. Only this request fails,
    // the connection stays up and the next message follows.
    void Fields(Wire&) override { throw PlxCommsException("broken"); }
  };
  Call(New<Broken>(), 20, kUser);
  Call("next");
  Run(2);
  EXPECT_EQ(Heard(), Texts{"error 51"});
  EXPECT_EQ(Sent(), Texts{"next"});
}

TEST_F(SessionTest, AnUndecodableFrameIsALossThatSparesEarlierFrames) {
  EXPECT_TRUE(FailureOf([&] {
                // The frame before the bad one is still delivered, but after the loss has been
                // announced. The one behind it is discarded.
                Arrive(Join({Push("before"), Push("", kUnknownType), Push("after")}));
              }).starts_with("Error: Error in read loop:Error: null message encountered."));
  Run();
  EXPECT_EQ(Heard(), (Texts{"lost", "before"}));
}

// Bytes that announce more than any frame holds cannot begin one, so they are not waited for.
TEST_F(SessionTest, ALengthBeyondEveryFrameIsALossAtOnce) {
  EXPECT_NE(FailureOf([&] { Arrive(Bytes{0x90, 0x80, 0x80, 0x01}); }).find("too long"), std::string::npos);
  EXPECT_EQ(Heard(), Texts{"lost"});
}

// A server that stops in the middle of a frame would otherwise leave every later push and answer inside that frame.
TEST_F(SessionTest, AFrameThatStopsArrivingIsALoss) {
  Call("a");
  Run();
  EXPECT_EQ(Sent(), Texts{"a"});
  // Each byte but the last has its high bit set and carries seven bits, highest first: 0x27 * 128
  // + 8 = 5000.
  Arrive(Bytes{0xA7, 0x08});  // 5,000 bytes announced
  clock.AdvanceSeconds(14.9);
  // These bytes become part of the announced frame, so the push is never heard, but their arrival
  // restarts the wait. The loss comes 15.1 seconds after them, not after the first two bytes.
  Arrive(Push("swallowed"));
  clock.AdvanceSeconds(14.9);
  Run();
  EXPECT_EQ(Heard(), Texts{}) << "bytes are still coming";
  clock.AdvanceSeconds(0.2);
  Run();
  EXPECT_EQ(Heard(), Texts{"lost"});

  Reconnect();
  Arrive(AnswerTo("relogin"));
  Run();
  EXPECT_EQ(Sent(), (Texts{"relogin", "a"}));
  Arrive(Join({AnswerTo("a"), Push("after")}));
  EXPECT_EQ(Heard(), (Texts{"restored", "re a", "after"}));

  // Whole frames with quiet between them are no stall.
  clock.AdvanceSeconds(60);
  Arrive(Push("later"));
  EXPECT_EQ(Heard(), Texts{"later"});
}

TEST_F(SessionTest, HalfAFrameDoesNotSurviveItsConnection) {
  const Bytes frame = Push("cut in two");
  Arrive(ByteView(frame).first(6));
  // The connection breaks on a failed send and its number stays 0, so the half frame has to be
  // thrown away by the loss itself.
  transport->failsToSend = true;
  Call("a");
  Run();
  Reconnect();
  Arrive(AnswerTo("relogin"));
  EXPECT_EQ(Heard(), (Texts{"lost", "restored"}));

  // A transport may deliver the old connection's last bytes late: the rest of a frame, or the start of one.
  for (const int old : {1, 3}) {
    // In the second round the chunk is empty and only makes 3 the current connection, so that the
    // six bytes arriving after the loss are known to be old. Joined to the login's answer, they
    // would ruin it.
    Arrive(old == 1 ? ByteView(frame).first(6) : ByteView(), old);
    Lose();
    Reconnect();
    Arrive(old == 1 ? ByteView(frame).subspan(6) : ByteView(frame).first(6), old);
    Arrive(AnswerTo("relogin"), old + 1);
    EXPECT_EQ(Heard(), (Texts{"lost", "restored"}));
  }
}

TEST_F(SessionTest, AHandlerMayFailOrCloseAndDropTheSession) {
  const Weak<PlxSession> watched = session;
  session->SendMessage(kUser, 20, New<TextRequest>("a"), [] { throw Error("handler"); });
  session->SendMessage(kUser, 20, New<TextRequest>("b"), {kNoOwner, [this] {
                                                            // The handler closes the session and drops the
                                                            // fixture's reference in the middle of Update. The
                                                            // session has to live until that call ends, and the
                                                            // push from the same chunk is still delivered. After
                                                            // this the fixture has no session, so no further
                                                            // frame may be run.
                                                            session->Close();
                                                            session = nullptr;
                                                          }});
  Run(2);
  Arrive(Join({AnswerTo("a"), AnswerTo("b"), Push("last")}));
  EXPECT_EQ(TakeCaughtFailures(), 1);
  EXPECT_EQ(Heard(), Texts{"last"});
  EXPECT_FALSE(watched);
}

TEST_F(SessionTest, AClosedSessionNeverWritesAgain) {
  session->Close();
  session->Open("server", 1);
  Call("a");
  Run(3);
  EXPECT_EQ(Sent(), Texts{});
  EXPECT_EQ(Heard(), Texts{});
  // The one handler is the fixture's own, so closing and opening again has neither removed it nor
  // added another.
  EXPECT_EQ(session->ConnectionLost.Count(), 1);
}

TEST_F(SessionTest, HoldsTheSimulatedClockOnlyWhileTheServerOwesSomething) {
  EXPECT_EQ(PendingWork::Count(), 0);
  Call("heartbeat", 113);
  // The count rises as soon as a request is queued, before it is sent, and drops when its answer
  // comes or can no longer come.
  EXPECT_EQ(PendingWork::Count(), 1);
  Run(2);
  EXPECT_EQ(PendingWork::Count(), 1);
  Lose();
  EXPECT_EQ(PendingWork::Count(), 0);
  Reconnect();
  // This is the login now waiting for its answer, not the heartbeat.
  EXPECT_EQ(PendingWork::Count(), 1);
  Arrive(AnswerTo("relogin"));
  EXPECT_EQ(PendingWork::Count(), 0) << "the heartbeat is not sent again, so no answer is owed";
}

}  // namespace
}  // namespace pelluna
