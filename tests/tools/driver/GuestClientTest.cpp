// Another client of a journey is a process of its own, and shares nothing with the first but its steps, its answers
// and the board of the sandbox's counts.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "tools/driver/Driver.h"
#include "tools/driver/GuestClient.h"

namespace pelluna {
namespace {

// The network's library leaves its sockets open across a spawn, as this pipe is. A client that held the sandbox's end
// of the first client's connection would keep that connection up after the sandbox had cut it, and the first client
// would never hear of the loss.
TEST(GuestClientTest, HoldsNoDescriptorOfTheFirstClient) {
  Driver driver({.name = "guest-descriptors"});
  int ends[2];
  // Not closed on spawning, and a read that finds a writer still there gives up at once.
  ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
  GuestClient& guest = driver.Extension<GuestClient::All>().Named("ben");
  guest.Run("advance 0");
  ::close(ends[1]);
  // Once no process holds the end that writes, the other reads its end at once.
  pollfd ready{.fd = ends[0], .events = POLLIN};
  EXPECT_EQ(::poll(&ready, 1, 0), 1);
  char byte = 0;
  EXPECT_EQ(::read(ends[0], &byte, 1), 0);
  ::close(ends[0]);
  guest.End();
}

}  // namespace
}  // namespace pelluna
