// The board on which the first client of a journey posts what the sandbox has sent and read, for the other clients.

#include "tools/driver/TrafficBoard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace pelluna {
namespace {

std::string Text(const std::vector<sandbox::Sandbox::Sent>& sent) {
  std::string text;
  for (const auto& each : sent)
    text += fmt::format("{}{}:{}/{}", text.empty() ? "" : " ", each.peerPort, each.messages, each.read);
  return text;
}

TEST(TrafficBoard, AnotherProcessReadsTheLastPostWhole) {
  TrafficBoard posted;
  TrafficBoard reader(::dup(posted.Descriptor()));
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(Text(reader.Read()), "");
  // Posted by another process, as the first client of a journey does for the others.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    posted.Post({{40001, 3, 2}, {40002, 7, 7}});
    posted.Post({{40001, 4, 3}});
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(Text(reader.Read()), "40001:4/3") << "a shorter post leaves nothing of the one before";
}

TEST(TrafficBoard, AReaderNeverSeesOnePostsSentCountWithAnothersReadCount) {
  TrafficBoard posted;
  const TrafficBoard reader(::dup(posted.Descriptor()));
  std::atomic<bool> done = false;
  std::thread poster([&] {
    for (uint64_t count = 1; count <= 200'000; ++count) posted.Post({{1, count, count}, {2, count, count}});
    done = true;
  });
  int torn = 0;
  while (!done) {
    const auto sent = reader.Read();
    for (const auto& each : sent) torn += each.messages != sent.front().read;
  }
  poster.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Text(reader.Read()), "1:200000/200000 2:200000/200000");
}

TEST(TrafficBoard, NoBoardBehindADescriptorReadsAsNothingOnItsWay) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[1]);
  for (const int descriptor : {-1, ends[0]}) {
    const TrafficBoard reader(descriptor);
    EXPECT_FALSE(reader.IsOpen()) << descriptor;
    EXPECT_EQ(Text(reader.Read()), "") << descriptor;
  }
  ::close(ends[0]);
}

}  // namespace
}  // namespace pelluna
