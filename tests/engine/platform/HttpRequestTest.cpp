/*
 * Runs real HTTP transfers against a listener that the fixture opens on a loopback port.
 * Scheduler::RunFrame moves the client on, while the tests accept the connection and write the
 * answer by hand. SendAndAnswer takes a request as far as its answer; Finish then runs frames
 * until the promise in outcome settles and checks that no work is left pending. A test that gets
 * no answer from the server has to set outcome from Send itself, as Finish waits on that promise.
 */
#include "engine/platform/HttpRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/async/PendingWork.h"
#include "core/async/Scheduler.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"

namespace pelluna {
namespace {

using Result = HttpRequest::Result;

// The condition is asked before each frame, so one that already holds runs none. The limit of
// 30,000 frames, with a millisecond's sleep in each, gives up after half a minute at the earliest.
// ASSERT_LT leaves only this function, and the calling test goes on.
template <class Condition>
void RunFramesUntil(Condition condition) {
  for (int frame = 0; !condition(); ++frame) {
    ASSERT_LT(frame, 30'000);
    Scheduler::RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

/// The test plays the server, on a loopback port.
class Http : public testing::Test {
 protected:
  Http() {
    // The port stays zero, so bind picks a free one, which getsockname reads back below for the
    // address.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
    address = fmt::format("http://127.0.0.1:{}/a file", ntohs(local.sin_port));
    request = HttpRequest::Get(address);
  }

  ~Http() override {
    // Without an accepted connection client is still -1, and close merely reports an error.
    close(client);
    close(listener);
  }

  // The received bytes must end with requestEnd before the answer goes out. A request with a body
  // has to name that body too, as its bytes no longer end at the blank line.
  void SendAndAnswer(std::string_view answer, std::string_view requestEnd = "\r\n\r\n") {
    outcome = request->Send();
    RunFramesUntil([&] { return (client = accept(listener, nullptr, nullptr)) >= 0; });
    RunFramesUntil([&] {
      // An accepted socket does not take over the listener's non-blocking mode on Linux, so
      // MSG_DONTWAIT is needed: a waiting recv would stop the frames that send the rest.
      for (char byte; recv(client, &byte, 1, MSG_DONTWAIT) == 1;) received += byte;
      return received.ends_with(requestEnd);
    });
    Write(answer);
  }

  // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
  // would end the test program.
  void Write(std::string_view text) const { send(client, text.data(), text.size(), MSG_NOSIGNAL); }

  Result Finish() {
    RunFramesUntil([&] { return !outcome.IsPending(); });
    EXPECT_EQ(outcome.IsResolved(), request->ErrorText().IsEmpty());
    EXPECT_EQ(PendingWork::Count(), 0);
    return request->GetResult();
  }

  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int client = -1;
  String address;
  std::string received;
  Ref<HttpRequest> request;
  Promise<Ref<HttpRequest>> outcome;
};

TEST_F(Http, DownloadsWithProgress) {
  SendAndAnswer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\np");
  RunFramesUntil([&] { return request->Progress() > 0; });
  // One byte of the announced four has come: 1 / 4 = 0.25.
  EXPECT_EQ(request->Progress(), 0.25f);
  EXPECT_EQ(PendingWork::Count(), 1);
  Write("ets");
  EXPECT_EQ(Finish(), Result::Success);
  EXPECT_EQ(outcome.Value()->BodyText(), "pets");
  EXPECT_TRUE(received.starts_with("GET /a%20file "));
}

TEST_F(Http, AnErrorStatusFailsButKeepsItsBody) {
  request = HttpRequest::Post(address, ToBytes("hello"), "text/plain");
  SendAndAnswer("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", "\r\n\r\nhello");
  EXPECT_EQ(Finish(), Result::StatusError);
  EXPECT_EQ(outcome.GetReason().ToString(), "HTTP status 404");
  EXPECT_EQ(request->BodyText(), "no");
}

TEST_F(Http, AnAnswerThatIsCutShortFails) {
  SendAndAnswer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\np");
  shutdown(client, SHUT_RDWR);
  EXPECT_EQ(Finish(), Result::ConnectionError);
}

// A driver whose frames must find the same transfers done in every run carries them on between frames: the answer is in
// before the next frame, whose handlers then run as ever. A transfer that gets no answer is given up after the wait.
TEST_F(Http, TransfersCanBeFinishedBetweenFrames) {
  outcome = request->Send();
  // FinishTransfers blocks the calling thread, so the server needs one of its own here.
  std::thread server([&] {
    while ((client = accept(listener, nullptr, nullptr)) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (char byte; !received.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) received += byte;
    Write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\npets");
  });
  EXPECT_EQ(HttpRequest::FinishTransfers(std::chrono::seconds(30)), 0);
  server.join();
  // The transfer is done, but its promise settles only in the next frame.
  EXPECT_TRUE(request->Succeeded());
  EXPECT_TRUE(outcome.IsPending());
  Scheduler::RunFrame();
  ASSERT_TRUE(outcome.IsResolved());
  EXPECT_EQ(outcome.Value()->BodyText(), "pets");

  // Nobody accepts this connection. It waits in the listener's queue without an answer, so one
  // transfer is left over.
  request = HttpRequest::Get(address);
  outcome = request->Send();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(HttpRequest::FinishTransfers(std::chrono::milliseconds(50)), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  request->Abort();
  EXPECT_EQ(Finish(), Result::Aborted);
}

TEST_F(Http, AStallEndsInTheTimeOut) {
  request->SetTimeout(0.05f);
  outcome = request->Send();
  EXPECT_EQ(Finish(), Result::TimedOut);
}

TEST_F(Http, CanBeAbortedFromItsOwnHandler) {
  SendAndAnswer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\np");
  outcome.Progress(kNoOwner, [&] { request->Abort(); });
  RunFramesUntil([&] { return PendingWork::Count() == 0; });
  EXPECT_EQ(Finish(), Result::Aborted);
  char byte;
  // A recv of 0 means that the client has closed its end; an open but silent connection would give
  // -1.
  RunFramesUntil([&] { return recv(client, &byte, 1, MSG_DONTWAIT) == 0; });
}

TEST_F(Http, ReadsFilesButIsNeverRedirectedToOne) {
  const TemporaryFolder folder;
  // A space, a percent sign and a hash each have to be escaped in an address.
  const std::string path = folder.PathOf("100% #1.txt");
  Files::WriteText(path, "local");
  const String file = HttpRequest::FileAddress(path);

  SendAndAnswer("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + file + "\r\n\r\n");
  EXPECT_EQ(Finish(), Result::ConnectionError);

  for (const String& form : {file, file + "?123", "file:///" + String(file.View().substr(7))}) {
    request = HttpRequest::Get(form);
    outcome = request->Send();
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(Finish(), Result::Success) << form.Str();
    EXPECT_EQ(request->BodyText(), "local");
  }
  request = HttpRequest::Get(file + "x");
  outcome = request->Send();
  EXPECT_EQ(Finish(), Result::ConnectionError);
}

}  // namespace
}  // namespace pelluna
