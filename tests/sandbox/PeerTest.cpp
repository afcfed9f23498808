#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "core/data/Encoding.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentByKeywordsSvc.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/session/PlxAC.h"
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
  bool Opens() {
    return PollUntil([&] { return socket.IsOpen(); });
  }
  /// Takes what has arrived, without polling.
  size_t Take() {
    while (const std::optional<Bytes> bytes = socket.TakeMessage()) frames.Append(*bytes);
    while (const std::optional<ByteView> payload = frames.Next(codec)) heard.push_back(codec.ReadMessage(*payload));
    return heard.size();
  }
  /// Whether so many answers come in all.
  bool Hears(size_t count = 1, double seconds = 5) {
    return PollUntil([&] { return Take() >= count; }, seconds);
  }

  Sandbox& sandbox;
  WebSocket socket;
  PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
  FrameDecoder frames;
  std::vector<Ref<PlxMessage>> heard;
  bool ended = false;
};

Bytes Heartbeats(const PlxBitProtocolCodec& codec, int count) {
  Bytes all;
  for (int i = 0; i < count; ++i) {
    const auto request =
        New<PlxRequestMessage>(PlxHeartbeatSvc::kClass, PlxHeartbeatSvc::kType, New<PlxHeartbeatSvc::PlxRequest>());
    const Bytes frame = codec.EncodeFrame(*request);
    all.insert(all.end(), frame.begin(), frame.end());
  }
  return all;
}

Bytes Login(const Sandbox& sandbox, const PlxBitProtocolCodec& codec, std::string_view name,
            std::string_view password) {
  const auto encrypt = [&](std::string_view text) {
    const auto encrypted = New<PlxEncryptedString>();
    encrypted->text = sandbox.Key().Encrypt(AsBytes(text));
    return encrypted;
  };
  const auto body =
      New<PlxLoginSvc::PlxRequest>(encrypt(name), encrypt(password), 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
  return codec.EncodeFrame(*New<PlxRequestMessage>(PlxLoginSvc::kClass, PlxLoginSvc::kType, body));
}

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
  // A client that has signed in names the same key by its language.
  Peer signedIn(sandbox, Proof(sandbox, Sandbox::kLanguageKeyId, Ticks({})));
  signedIn.SendHeartbeat();
  EXPECT_TRUE(signedIn.Hears());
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

// A password hash takes long on purpose; a stranger who sends many logins waits for them in turn, and nobody else does.
TEST(PeerLogins, AFloodOfLoginsHoldsUpOnlyItsOwnPeer) {
  Settings settings = SmallWorld();
  settings.passwordIterations = 100'000;
  Sandbox sandbox(settings);
  Peer stranger(sandbox), other(sandbox);
  ASSERT_TRUE(stranger.Opens() && other.Opens());

  constexpr int kLogins = 20;
  Bytes logins;
  for (int i = 0; i < kLogins; ++i) {
    const Bytes frame = Login(sandbox, stranger.codec, "ada", fmt::format("guess {}", i));
    logins.insert(logins.end(), frame.begin(), frame.end());
  }
  stranger.socket.Send(logins);
  other.SendHeartbeat();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  ASSERT_TRUE(other.Hears());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LE(stranger.Take(), 2u) << "the other peer's answer waited for the stranger's logins";

  ASSERT_TRUE(stranger.Hears(kLogins, 60));
  for (size_t i = 0; i < stranger.heard.size(); ++i) {
    EXPECT_EQ(stranger.heard[i]->AppCode(), PlxAC::AUTH);
    if (i > 0) EXPECT_GT(stranger.heard[i]->RequestId(), stranger.heard[i - 1]->RequestId());
  }
  ScriptedPlayer ada(sandbox);
  ada.SignIn("ada", kTestPassword);
  EXPECT_TRUE(ada.Id());
}

// A client that quits sends its last calls, such as a save, and hangs up at once. They are carried out however many
// there are, and also when one of them waits for slow work, as a login waits for its password hash, or is held up.
TEST_F(PeerTest, CarriesOutEveryCallThatAPeerSentBeforeItHungUp) {
  sandbox.Plan({.type = PlxPurchaseItemsSvc::kType, .delay = TimeSpan::FromMilliseconds(300)});
  Peer quitter(sandbox);
  ASSERT_TRUE(quitter.Opens());
  Bytes calls = Login(sandbox, quitter.codec, "ada", kTestPassword);
  constexpr int kPurchases = 20;  // more than are taken in a turn
  for (int i = 0; i < kPurchases; ++i) {
    const auto apple = New<PlxStoreItem>();
    apple->oid = IdOf(sandbox, "offers", "Apple");
    apple->requestedQuantity = 1;
    const auto body = New<PlxPurchaseItemsSvc::PlxRequest>(IdOf(sandbox, "stores", "Shop"),
                                                           List<Ref<PlxStoreItem>>{apple}, PlxOID(), PlxOID());
    const Bytes frame = quitter.codec.EncodeFrame(
        *New<PlxRequestMessage>(PlxPurchaseItemsSvc::kClass, PlxPurchaseItemsSvc::kType, body));
    calls.insert(calls.end(), frame.begin(), frame.end());
  }
  const int before = Owned(sandbox, "ada", "Apple");
  quitter.socket.Send(calls);
  quitter.socket.Close();
  // The sandbox hears of the calls and of the end in one turn.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(quitter.PollUntil([&] { return Owned(sandbox, "ada", "Apple") == before + kPurchases; }))
      << Owned(sandbox, "ada", "Apple") - before << " of " << kPurchases << " purchases";
  for (int i = 0; i < 10; ++i) sandbox.Poll();
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), before + kPurchases);
}

TEST_F(PeerTest, AFloodOfCallsIsTakenAFewAtATime) {
  Peer flood(sandbox);
  ASSERT_TRUE(flood.Opens());
  const auto heartbeats = [&] { return sandbox.CallCount(PlxHeartbeatSvc::kClass, PlxHeartbeatSvc::kType); };
  flood.socket.Send(Heartbeats(flood.codec, 100));
  ASSERT_TRUE(flood.PollUntil([&] { return heartbeats() > 0; }));
  EXPECT_LT(heartbeats(), 100);
  EXPECT_TRUE(flood.Hears(100));
}

TEST_F(PeerTest, AFrameOrMessageTooLongForAnyCallEndsItsConnection) {
  const size_t tooLong = Connection::kLongestFrame + 1;
  // The length of a frame is in groups of 7 bits, the highest first: 3, 0, 0, 1 announce 6 MiB.
  Bytes sent(tooLong, 0);
  sent[0] = 0x84, sent[1] = 0x80, sent[2] = 0x80, sent[3] = 0x00;  // 8 MiB announced, and more than 4 sent at once
  const std::vector<std::pair<std::string, Bytes>> cases = {{"announced", Bytes{0x83, 0x80, 0x80, 0x01}},
                                                            {"sent", sent}};
  for (const auto& [what, bytes] : cases) {
    Peer peer(sandbox);
    ASSERT_TRUE(peer.Opens());
    peer.socket.Send(bytes);
    EXPECT_TRUE(peer.Ends()) << what;
  }
}

TEST_F(PeerTest, TakesSoManyConnectionsAndNoMore) {
  std::vector<std::unique_ptr<Peer>> peers;
  for (int i = 0; i < 140; ++i) peers.push_back(std::make_unique<Peer>(sandbox));
  for (const auto& peer : peers) peer->PollUntil([&] { return peer->socket.IsOpen() || peer->Ends(0); }, 10);
  int ended = 0;
  for (const auto& peer : peers) ended += peer->Ends(0.01);
  EXPECT_EQ(ended, 12);
  peers.erase(peers.begin(), peers.begin() + 20);
  for (int i = 0; i < 30; ++i) {  // the sandbox sees them go
    sandbox.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Peer room(sandbox);
  room.SendHeartbeat();
  EXPECT_TRUE(room.Hears()) << "a closed connection makes room";
}

TEST_F(PeerTest, ClosesConnectionsThatDoNotSignInOrFallSilent) {
  ManualClock clock;
  Peer stranger(sandbox);
  ASSERT_TRUE(stranger.Opens());
  ScriptedPlayer ada(sandbox);
  ada.SignIn("ada", kTestPassword);
  ada.Enter(IdOf(sandbox, "zones", "Town"));
  const auto step = [&](double seconds) {
    clock.AdvanceSeconds(seconds);
    sandbox.Poll();
    sandbox.Poll();
  };
  const auto connected = [&](ServiceClass kind) { return sandbox.ConnectionOf(ada.Id(), kind) != nullptr; };

  for (int i = 0; i < 3; ++i) {
    step(9.5);
    stranger.SendHeartbeat();
    ASSERT_TRUE(stranger.Hears(i + 1)) << "heartbeats are no sign-in, but it has 30 s";
  }
  step(2);
  EXPECT_TRUE(stranger.Ends());

  step(140);
  ada.Call<PlxHeartbeatSvc>();
  step(60);
  EXPECT_TRUE(connected(ServiceClass::UserServer));
  EXPECT_TRUE(connected(ServiceClass::SyncServer)) << "its user connection speaks for it";
  step(125);
  EXPECT_FALSE(connected(ServiceClass::UserServer));
  step(0);
  EXPECT_FALSE(connected(ServiceClass::SyncServer));
}

/// A plain TCP connection, for the asset host and for what no WebSocket would do.
struct RawConnection {
  /// A small receive buffer holds little of what the other end sends that this end does not read.
  explicit RawConnection(int port, int receiveBuffer = 0) {
    if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(socket); }

  /// What comes until the other end closes, or a few seconds have passed.
  std::string ReadToEnd() {
    timeval limit{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string all;
    char chunk[4096];
    while (true) {
      const ssize_t count = recv(socket, chunk, sizeof chunk, 0);
      if (count == 0) return all;
      if (count < 0) return all + "(still open)";
      all.append(chunk, static_cast<size_t>(count));
    }
  }

  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// A message as a WebSocket client sends it; a mask of zeros leaves the bytes as they are.
Bytes ClientMessage(ByteView payload) {
  Bytes frame{0x82};
  const uint64_t size = payload.size();
  if (size < 126) {
    frame.push_back(static_cast<uint8_t>(0x80 | size));
  } else {
    const int bytes = size < 65536 ? 2 : 8;
    frame.push_back(bytes == 2 ? 0x80 | 126 : 0x80 | 127);
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) frame.push_back(static_cast<uint8_t>(size >> shift));
  }
  frame.insert(frame.end(), 4, 0);
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

/// Asks for a WebSocket as a client does, and reads the answer.
bool OpensWebSocket(RawConnection& peer, const Sandbox& sandbox) {
  const std::string opening = fmt::format(
      "GET /{} HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
      sandbox.ConnectionProof());
  send(peer.socket, opening.data(), opening.size(), 0);
  std::string greeting;
  for (char byte; !greeting.ends_with("\r\n\r\n") && recv(peer.socket, &byte, 1, 0) == 1;) greeting += byte;
  EXPECT_TRUE(greeting.starts_with("HTTP/1.1 101")) << greeting;
  return greeting.starts_with("HTTP/1.1 101");
}

/// The length that begins a frame: groups of 7 bits, the highest first, each but the last with its top bit set.
Bytes LengthPrefix(uint32_t length) {
  Bytes prefix{static_cast<uint8_t>(length & 0x7F)};
  for (length >>= 7; length > 0; length >>= 7) prefix.insert(prefix.begin(), static_cast<uint8_t>(0x80 | length));
  return prefix;
}

// Many peers that each stop partway through a call as long as one may be, in a frame that came in whole WebSocket
// messages or in a message that has not fully come, hold no more of the memory than the bound over all of them: the
// sandbox drops the greediest, and keeps as many of them as fit.
TEST(PeerHalfCalls, WhatAllPeersHoldOfUnfinishedCallsIsBounded) {
  constexpr uint32_t kAnnounced = Connection::kLongestFrame - 64;
  constexpr size_t kSent = 3 << 20;
  constexpr int kPeers = 24;
  constexpr size_t kFit = Sandbox::kMostReceivedOfAll / kSent;
  static_assert(kPeers * kSent > Sandbox::kMostReceivedOfAll && kFit < kPeers);
  for (const bool inMessage : {false, true}) {
    SCOPED_TRACE(inMessage ? "a message that has not fully come" : "a frame that has not fully come");
    Sandbox sandbox(SmallWorld());
    std::vector<std::unique_ptr<RawConnection>> peers;
    for (int i = 0; i < kPeers; ++i) {
      peers.push_back(std::make_unique<RawConnection>(sandbox.Port()));
      ASSERT_TRUE(OpensWebSocket(*peers.back(), sandbox));
    }
    Bytes whole = LengthPrefix(kAnnounced);
    const size_t part = whole.size() + kSent;
    whole.resize(whole.size() + kAnnounced, 0x55);
    // Either the start of the frame in a message of its own, or the start of a message that holds the whole frame.
    Bytes sent = ClientMessage(inMessage ? ByteView(whole) : ByteView(whole).first(part));
    if (inMessage) sent.resize(sent.size() - whole.size() + part);
    size_t most = 0;
    const auto poll = [&](double seconds) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (std::chrono::steady_clock::now() < until) {
        sandbox.Poll();
        // What a poll keeps: more goes on arriving on the network thread until the next one weighs it.
        most = std::max(most, sandbox.KeptOfAll());
        sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
      }
    };
    poll(0.5);
    for (const auto& peer : peers) {
      for (size_t done = 0; done < sent.size();) {
        const ssize_t count = send(peer->socket, sent.data() + done, sent.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) done += static_cast<size_t>(count);
        if (count < 0 && errno != EAGAIN) break;
        if (count < 0) poll(0.001);
      }
    }
    // Until the sandbox has read all that came: what still waits in a socket would count as a peer kept.
    poll(2);
    for (size_t before = 0; before != sandbox.ReceivedOfAll() && most <= Sandbox::kMostReceivedOfAll;) {
      before = sandbox.ReceivedOfAll();
      poll(0.5);
    }
    EXPECT_LE(most, Sandbox::kMostReceivedOfAll);
    // The peers that fit are kept, each with all that it sent.
    EXPECT_GE(sandbox.ReceivedOfAll(), (kFit - 1) * kSent);
    int open = 0;
    for (const auto& peer : peers) {
      char byte;
      open += recv(peer->socket, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }
    EXPECT_GE(open, static_cast<int>(kFit) - 1);
    EXPECT_LE(open, static_cast<int>(kFit));
    // And a client that calls meanwhile is answered.
    Peer client(sandbox);
    client.SendHeartbeat();
    EXPECT_TRUE(client.Hears());
  }
}

// Answers that a peer does not read wait in the sandbox, so it reads no more calls of that peer until they have gone,
// and what the peer sends waits on the peer's side. None of them is lost.
TEST(PeerAnswers, APeerThatReadsNoAnswersIsReadNoFurther) {
  // A long page of help makes a long answer for a short call.
  TemporaryFolder world;
  Files::WriteText(world.PathOf("help.yaml"),
                   fmt::format("help:\n  What is this?: {{faq: true, answer: {}}}\n", std::string(20'000, 'a')));
  Settings settings = SmallWorld();
  settings.worldFolders.push_back(world.Path());
  Sandbox sandbox(settings);

  RawConnection peer(sandbox.Port(), 4096);
  ASSERT_TRUE(OpensWebSocket(peer, sandbox));

  PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
  const Bytes call = codec.EncodeFrame(
      *New<PlxRequestMessage>(PlxGetWebContentByKeywordsSvc::kClass, PlxGetWebContentByKeywordsSvc::kType,
                              New<PlxGetWebContentByKeywordsSvc::PlxRequest>(List<String>(), true)));
  constexpr int kCalls = 4000;  // 80 MB of answers
  Bytes calls;
  for (int i = 0; i < kCalls; ++i) calls.insert(calls.end(), call.begin(), call.end());
  const Bytes message = ClientMessage(calls);
  size_t sent = 0;
  const auto sendSome = [&] {
    for (ssize_t count = 1; sent < message.size() && count > 0;
         sent += static_cast<size_t>(std::max<ssize_t>(count, 0)))
      count = send(peer.socket, message.data() + sent, message.size() - sent, MSG_DONTWAIT);
  };
  const auto handled = [&] {
    return sandbox.CallCount(PlxGetWebContentByKeywordsSvc::kClass, PlxGetWebContentByKeywordsSvc::kType);
  };
  const auto pollFor = [&](double seconds, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      sandbox.Poll();
      sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
    }
    return done();
  };
  pollFor(2, [&] {
    sendSome();
    return false;
  });
  EXPECT_LT(handled(), kCalls / 4) << "calls taken from a peer that reads no answers";

  // Once it reads, it hears every answer.
  Bytes received;
  FrameDecoder answers;
  int heard = 0;
  const auto readSome = [&] {
    char chunk[1 << 16];
    for (ssize_t count; (count = recv(peer.socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
      received.insert(received.end(), chunk, chunk + count);
    while (received.size() >= 2) {
      size_t header = 2, size = received[1] & 0x7F;
      if (size >= 126) {
        const size_t bytes = size == 126 ? 2 : 8;
        if (received.size() < 2 + bytes) break;
        size = 0;
        for (size_t i = 0; i < bytes; ++i) size = size << 8 | received[2 + i];
        header += bytes;
      }
      if (received.size() < header + size) break;
      answers.Append(ByteView(received).subspan(header, size));
      received.erase(received.begin(), received.begin() + static_cast<ptrdiff_t>(header + size));
      while (answers.Next(codec)) ++heard;
    }
  };
  EXPECT_TRUE(pollFor(60,
                      [&] {
                        sendSome();
                        readSome();
                        return heard == kCalls;
                      }))
      << heard << " of " << kCalls << " answers";
}

TEST(AssetHostPeers, APeerThatDoesNotAskInTimeIsClosed) {
  AssetHost host("tests/sandbox/world", 0, std::chrono::milliseconds(300));
  const int port = std::stoi(host.Address().substr(host.Address().rfind(':') + 1));
  RawConnection silent(port), halfway(port);
  send(halfway.socket, "GET /world.yaml HTTP/1.1\r\n", 26, 0);
  EXPECT_EQ(silent.ReadToEnd(), "");
  EXPECT_EQ(halfway.ReadToEnd(), "");

  RawConnection asking(port);
  const std::string request = "GET /world.yaml HTTP/1.1\r\nHost: here\r\n\r\n";
  send(asking.socket, request.data(), request.size(), 0);
  EXPECT_TRUE(asking.ReadToEnd().starts_with("HTTP/1.1 200 OK"));
  EXPECT_EQ(host.RequestCount("world"), 1);
}

// A peer that asks for ever new names cannot fill the memory: only the names of files that are there are kept.
TEST(AssetHostPeers, KeepsTheNamesOfServedFilesOnly) {
  AssetHost host("tests/sandbox/world", 0);
  const int port = std::stoi(host.Address().substr(host.Address().rfind(':') + 1));
  for (const char* name : {"world.yaml", "missing-1", "missing-2"}) {
    RawConnection asking(port);
    const std::string request = fmt::format("GET /{} HTTP/1.1\r\nHost: here\r\n\r\n", name);
    send(asking.socket, request.data(), request.size(), 0);
    EXPECT_TRUE(asking.ReadToEnd().starts_with("HTTP/1.1")) << name;
  }
  EXPECT_EQ(host.RequestCount(), 3);
  EXPECT_EQ(host.RequestCount("world"), 1);
  EXPECT_EQ(host.RequestCount("missing"), 0);
}

// Without a descriptor for a new connection, accepting fails at once for as long as the connection waits.
TEST(PeerDescriptors, NoDescriptorLeftMakesNoLoopSpin) {
  Sandbox sandbox{SmallWorld()};
  const std::string assets = sandbox.Assets().Address();
  const int assetPort = std::stoi(assets.substr(assets.rfind(':') + 1));
  std::vector<int> waiting;
  for (int i = 0; i < 2; ++i) waiting.push_back(socket(AF_INET, SOCK_STREAM, 0));

  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlimit before = limit;
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 4096);
  setrlimit(RLIMIT_NOFILE, &limit);
  std::vector<int> taken;
  for (int descriptor; (descriptor = dup(0)) >= 0;) taken.push_back(descriptor);

  for (size_t i = 0; i < waiting.size(); ++i) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(i == 0 ? sandbox.Port() : assetPort))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(waiting[i], reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  const auto cpu = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  const double start = cpu();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double spent = cpu() - start;

  for (const int descriptor : taken) close(descriptor);
  setrlimit(RLIMIT_NOFILE, &before);
  for (const int descriptor : waiting) close(descriptor);
  EXPECT_LT(spent, 0.15) << "seconds of processor time in half a second of waiting";
}

}  // namespace
}  // namespace pelluna::sandbox
