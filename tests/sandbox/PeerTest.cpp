#include <gtest/gtest.h>

#include <chrono>

#include "core/data/Encoding.h"
#include "core/time/Clock.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/session/PlxRequestMessage.h"
#include "sandbox/ScriptedPlayer.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

/// A bare connection that sends what it is told, as a broken or hostile program would.
struct Peer {
  Peer(Sandbox& sandbox, const std::string& target) : sandbox(sandbox), socket("127.0.0.1", sandbox.Port(), target) {}
  explicit Peer(Sandbox& sandbox) : Peer(sandbox, "/" + sandbox.ConnectionProof()) {}

  /// Polls the sandbox, in real time, until the condition holds or a few seconds have passed.
  bool PollUntil(const std::function<bool()>& condition, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      sandbox.Poll();
      sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
    }
    return true;
  }
  bool Ends(double seconds = 5) {
    return PollUntil([&] { return ended || (ended = socket.TakeEnding().has_value()); }, seconds);
  }
  void SendHeartbeat() {
    EXPECT_TRUE(PollUntil([&] { return socket.IsOpen(); }));
    const auto request =
        New<PlxRequestMessage>(PlxHeartbeatSvc::kClass, PlxHeartbeatSvc::kType, New<PlxHeartbeatSvc::PlxRequest>());
    socket.Send(codec.EncodeFrame(*request));
  }
  /// Whether an answer comes.
  bool Hears(double seconds = 5) {
    return PollUntil([&] { return socket.TakeMessage().has_value(); }, seconds);
  }

  Sandbox& sandbox;
  WebSocket socket;
  PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
  bool ended = false;
};

std::string Proof(const Sandbox& sandbox, int64_t keyId, const std::string& plain) {
  return fmt::format("/?key={}&value={}", keyId, Hex::Encode(sandbox.Key().Encrypt(AsBytes(plain))));
}

std::string Ticks(TimeSpan fromNow) { return fmt::format("{:016X}", (Clock::UtcNow() + fromNow).Ticks()); }

struct PeerTest : testing::Test {
  Sandbox sandbox{SmallWorld()};
};

TEST_F(PeerTest, OnlyAConnectionWithTheProofOfARecentTimeIsTaken) {
  const TimeSpan minute = TimeSpan::FromMinutes(1);
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"none", "/"},
      {"another key", Proof(sandbox, Sandbox::kKeyId + 1, Ticks({}))},
      {"eleven minutes old", Proof(sandbox, Sandbox::kKeyId, Ticks(minute * -11))},
      {"eleven minutes ahead", Proof(sandbox, Sandbox::kKeyId, Ticks(minute * 11))},
      {"not a time", Proof(sandbox, Sandbox::kKeyId, "hello")},
      {"not encrypted", fmt::format("/?key=1&value={}", Ticks({}))},
      {"not hexadecimal", "/?key=1&value=XYZ"},
      {"twice", Proof(sandbox, 1, Ticks({})) + "&key=2"},
  };
  for (const auto& [what, target] : refused) {
    Peer peer(sandbox, target);
    EXPECT_TRUE(peer.Ends()) << what;
  }
  for (const TimeSpan off : {minute * -9, TimeSpan(), minute * 9}) {
    Peer peer(sandbox, Proof(sandbox, Sandbox::kKeyId, Ticks(off)));
    peer.SendHeartbeat();
    EXPECT_TRUE(peer.Hears()) << off.TotalMinutes();
  }
}

TEST_F(PeerTest, AFrameWithoutAMessageIsPassedOver) {
  Peer peer(sandbox);
  ASSERT_TRUE(peer.PollUntil([&] { return peer.socket.IsOpen(); }));
  // The length counts the presence bit of the message, which says none, and the closing zero.
  peer.socket.Send(Bytes{0x02, 0x80, 0x00});
  peer.SendHeartbeat();
  EXPECT_TRUE(peer.Hears());
  EXPECT_FALSE(peer.socket.TakeEnding());
}

}  // namespace
}  // namespace pelluna::sandbox
