#include <malloc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "core/text/Parse.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/transport/WebSocket.h"
#include "tools/driver/Journey.h"
#include "tools/driver/SandboxRun.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define PELLUNA_COUNTS_LIVE_HEAP 1
#endif
#endif

namespace pelluna {
namespace {

using Steady = std::chrono::steady_clock;

/// In real seconds; PELLUNA_SOAK_SECONDS asks for a longer run (tools/sturdiness/soak).
constexpr double kShortSoak = 10;
constexpr int kPeers = 50;
/// What the misbehaving peers may cost the process beyond what the journeys take by themselves.
constexpr size_t kMostGrowth = 300 << 20;
/// Played in turn; the second has two real clients, the other in a process of its own.
constexpr std::array kJourneys = {"tests/journeys/characters/feeding.journey",
                                  "tests/journeys/social/two-clients.journey", "tests/journeys/account/sign-in.journey",
                                  "tests/journeys/items/shop.journey", "tests/journeys/places/town.journey"};
/// A player of its own for the well-behaved peer, so that its sign-in takes the place of no player of a journey.
constexpr const char* kWitnessWorld = "tests/tools/sturdiness/world";
constexpr const char* kWitness = "witness";

double SecondsAsked() {
  const char* asked = std::getenv("PELLUNA_SOAK_SECONDS");
  return asked ? Parse::Double(asked) : kShortSoak;
}

/// The bytes of the heap in use: freed memory that the sanitizer holds back does not count.
size_t LiveHeap() {
#ifdef PELLUNA_COUNTS_LIVE_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

/// The sandbox of the journey being played, as a peer finds it. Made on the main thread, which owns the key.
struct Target {
  int port = 0;
  std::string proof;
  Bytes wrongLogins;  // many, in one message
  Bytes witnessLogin;
  Bytes heartbeat;
  int generation = 0;
};

Bytes LoginFrame(const PlxBitProtocolCodec& codec, const sandbox::Sandbox& server, const char* name,
                 const std::string& password) {
  const auto encrypt = [&](std::string_view text) {
    const auto encrypted = New<PlxEncryptedString>();
    encrypted->text = server.Key().Encrypt(AsBytes(text));
    return encrypted;
  };
  const auto body =
      New<PlxLoginSvc::PlxRequest>(encrypt(name), encrypt(password), 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
  return codec.EncodeFrame(*New<PlxRequestMessage>(PlxLoginSvc::kClass, PlxLoginSvc::kType, body));
}

/// Fifty peers that misbehave each in a way of its own, and one that behaves and times the answers to its heartbeats.
/// They run on a thread of their own, so that nothing they do waits for the game.
class Mob {
 public:
  Mob() : thread([this] { Run(); }) {}
  ~Mob() {
    stopping = true;
    thread.join();
  }

  void Aim(Target target) {
    const std::lock_guard lock(mutex);
    target.generation = aimed.generation + 1;
    aimed = std::move(target);
  }

  double LongestWait() const { return longestWait; }
  size_t PeakHeap() const { return peakHeap; }
  int Connections() const { return connections; }

 private:
  enum class Kind { Garbage, HalfFrame, Idle, Logins, Flood };

  struct Peer {
    Kind kind;
    std::unique_ptr<WebSocket> socket;
    bool sent = false;
    Steady::time_point again;
  };

  void Run() {
    Random random(7);
    std::vector<Peer> peers;
    for (int i = 0; i < kPeers; ++i) peers.push_back({static_cast<Kind>(i % 5)});
    std::unique_ptr<WebSocket> witness;
    FrameDecoder witnessFrames;
    std::optional<Steady::time_point> asked;
    Steady::time_point nextHeartbeat;
    bool signedIn = false;
    int generation = 0;
    Target target;

    while (!stopping) {
      peakHeap = std::max(peakHeap.load(), LiveHeap());
      {
        const std::lock_guard lock(mutex);
        if (aimed.generation != generation) {
          target = aimed;
          generation = target.generation;
          for (Peer& peer : peers) peer.socket.reset();
          witness.reset();
        }
      }
      if (!target.port) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      const auto now = Steady::now();

      for (Peer& peer : peers) {
        if (peer.socket && (peer.socket->TakeEnding() || (!peer.socket->IsOpen() && peer.sent))) {
          peer.socket.reset();
          peer.again = now + std::chrono::milliseconds(50);
        }
        if (!peer.socket && now < peer.again) continue;
        if (!peer.socket) {
          // Some come without the proof of a connection, which the sandbox refuses.
          const bool proven = random.Range(0, 10) != 0;
          peer.socket = std::make_unique<WebSocket>("127.0.0.1", target.port, proven ? "/" + target.proof : "/");
          peer.sent = false;
          ++connections;
          continue;
        }
        if (!peer.socket->IsOpen()) continue;
        switch (peer.kind) {
          case Kind::Garbage: {
            Bytes noise(static_cast<size_t>(random.Range(1, 4096)));
            for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random.Range(0, 256));
            peer.socket->Send(noise);
            peer.sent = true;
            break;
          }
          case Kind::HalfFrame:
            // 5,000 bytes announced, and a few of them sent.
            if (!peer.sent) peer.socket->Send(Bytes{0xA7, 0x08, 0x01, 0x02, 0x03});
            peer.sent = true;
            break;
          case Kind::Idle: break;
          case Kind::Logins:
            if (!peer.sent) peer.socket->Send(target.wrongLogins);
            peer.sent = true;
            while (peer.socket->TakeMessage()) {
            }
            break;
          case Kind::Flood:
            // Heartbeats without end, and none of the answers read; a little waits on this side at most.
            if (peer.socket->Unsent() < (256 << 10)) {
              Bytes many;
              for (int i = 0; i < 2000; ++i) many.insert(many.end(), target.heartbeat.begin(), target.heartbeat.end());
              peer.socket->Send(many);
            }
            peer.sent = true;
            break;
        }
      }

      if (witness && witness->TakeEnding()) witness.reset();
      if (!witness) {
        witness = std::make_unique<WebSocket>("127.0.0.1", target.port, "/" + target.proof);
        witnessFrames.Reset();
        signedIn = false;
        asked.reset();
      } else if (witness->IsOpen()) {
        if (!asked && (!signedIn || now >= nextHeartbeat)) {
          witness->Send(signedIn ? target.heartbeat : target.witnessLogin);
          asked = now;
        }
        while (const std::optional<Bytes> bytes = witness->TakeMessage()) witnessFrames.Append(*bytes);
        if (asked && witnessFrames.Next(codec)) {
          if (signedIn) longestWait = std::max(longestWait.load(), std::chrono::duration<double>(now - *asked).count());
          signedIn = true;
          asked.reset();
          nextHeartbeat = now + std::chrono::milliseconds(250);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
  std::mutex mutex;
  Target aimed;
  std::atomic<bool> stopping = false;
  std::atomic<double> longestWait = 0;
  std::atomic<size_t> peakHeap = 0;
  std::atomic<int> connections = 0;
  std::thread thread;
};

/// Plays one journey, with the mob aimed at its sandbox if there is a mob. Gives the peak of the heap meanwhile.
size_t Play(const std::string& path, int round, Mob* mob) {
  size_t peak = LiveHeap();
  Driver driver({.name = fmt::format("soak-{}", round)});
  driver.Extension<SandboxRun::ExtraWorlds>().folders.push_back(kWitnessWorld);
  sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  driver.OnFrame([&] { peak = std::max(peak, LiveHeap()); });
  if (mob) {
    const PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
    Target target{.port = server.Port(), .proof = server.ConnectionProof()};
    for (int i = 0; i < 100; ++i) {
      const Bytes login = LoginFrame(codec, server, "ada", fmt::format("wrong {}", i));
      target.wrongLogins.insert(target.wrongLogins.end(), login.begin(), login.end());
    }
    target.witnessLogin = LoginFrame(codec, server, kWitness, SandboxRun::kDemoPassword);
    target.heartbeat = codec.EncodeFrame(
        *New<PlxRequestMessage>(PlxHeartbeatSvc::kClass, PlxHeartbeatSvc::kType, New<PlxHeartbeatSvc::PlxRequest>()));
    mob->Aim(std::move(target));
  }
  // Pictures are not what a soak looks at, and they take the time.
  std::ifstream file(path);
  std::stringstream script;
  for (std::string line; std::getline(file, line);) {
    const size_t step = line.starts_with("as ") ? line.find(": ") : std::string::npos;
    if (!line.substr(step == std::string::npos ? 0 : step + 2).starts_with("screenshot")) script << line << "\n";
  }
  EXPECT_TRUE(PlayJourney(driver, script, path)) << path;
  // No answer comes while the game ends.
  if (mob) mob->Aim({});
  driver.Finish();
  return peak;
}

// The journeys pass while fifty peers send garbage, half frames, floods and wrong passwords or nothing at all, and what
// the peers make the sandbox hold stays bounded.
TEST(SoakTest, JourneysPassWhileFiftyPeersMisbehave) {
  // Every peer that the sandbox refuses or drops would be a line.
  Log::SetLevel(Log::Level::Error);
  const double seconds = SecondsAsked();
  // The short soak plays the first journey alone, once without the peers and once with them.
  const size_t journeys = seconds > kShortSoak ? kJourneys.size() : 1;
  size_t quiet = 0;
  for (size_t i = 0; i < journeys; ++i) quiet = std::max(quiet, Play(kJourneys[i], -1 - static_cast<int>(i), nullptr));

  const auto end = Steady::now() + std::chrono::duration<double>(seconds);
  size_t loud = 0;
  int rounds = 0;
  double longestWait = 0;
  std::string longestDuring;
  int connections = 0;
  {
    Mob mob;
    for (; Steady::now() < end; ++rounds) {
      const char* journey = kJourneys[rounds % journeys];
      loud = std::max(loud, Play(journey, rounds, &mob));
      if (mob.LongestWait() > longestWait) longestDuring = journey;
      longestWait = mob.LongestWait();
    }
    connections = mob.Connections();
    loud = std::max(loud, mob.PeakHeap());
  }
  Log::SetLevel(Log::Level::Info);
  const size_t growth = loud > quiet ? loud - quiet : 0;
  fmt::print(
      "Soak of {:.0f} s: {} journeys, {} peer connections; heap peak {} MB alone, {} MB with the peers; "
      "longest wait of another client for an answer {:.3f} s, in {}\n",
      seconds, rounds, connections, quiet >> 20, loud >> 20, longestWait, longestDuring);
  EXPECT_LT(growth, kMostGrowth) << "bytes beyond what the journeys take alone";
  EXPECT_GT(longestWait, 0) << "the witness never heard an answer";
}

}  // namespace
}  // namespace pelluna
