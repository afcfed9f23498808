#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>

#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/transport/rup/PlxRupTransport.h"
#include "tests/protocol/Samples.h"
#include "tests/protocol/transport/Network.h"
#include "tests/protocol/transport/RawSocket.h"
#include "tests/protocol/transport/RupEnd.h"

namespace pelluna {
namespace {

using namespace samples;
using Header = PlxRupHeader;
using Ps = PlxRupChannel::ProtocolState;
using Texts = std::vector<std::string>;

TEST(RupHeader, HasItsLayoutAndNoticesAnyDamage) {
  EXPECT_EQ(Hex::EncodeLower(Header(Header::SYN, 1, 0, 100).Serialize()), "00000001000200640000000068cefbb9");
  EXPECT_EQ(Hex::EncodeLower(Header(Header::ACK, 5, 7, 100).Serialize(AsBytes("abc"))),
            "000000050001006400000007d6aa33b1616263");
  EXPECT_FALSE(Header::From(Header(Header::Command{6}).Serialize()));

  Header header(Header::ACK, -1);
  header.SetOptions(std::vector<uint32_t>(20, 9));
  Bytes datagram = header.Serialize(AsBytes("x"));
  Header::SetReceiveWindow(datagram, 3, 40'000);
  EXPECT_EQ(Header::From(datagram)->ToString(), "ACK, s=4294967295, a=3, w=40000, o=15");
  for (size_t i = 0; i < datagram.size(); ++i) {
    Bytes damaged = datagram;
    damaged[i] ^= 1;
    EXPECT_FALSE(Header::From(damaged)) << i;
    EXPECT_FALSE(Header::From(ByteView(datagram).first(i))) << i;
  }
}

TEST(RupHeader, LogsWhyADatagramIsDropped) {
  Bytes corrupted = Header(Header::ACK, 5, 7, 100).Serialize(AsBytes("abc"));
  corrupted.back() ^= 1;
  const struct {
    Bytes datagram;
    const char* error;
  } cases[] = {
      {Header(Header::Command{0}).Serialize(), "Unrecognized RUP protocol header"},
      {Header(Header::Command{7}).Serialize(), "Unrecognized RUP protocol header"},
      {Header(Header::Command{9}).Serialize(), "Unrecognized RUP protocol header"},
      {corrupted, "Packet checksum failed"},
  };
  for (const auto& c : cases) {
    Texts errors;
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Debug) errors.emplace_back(line);
    });
    EXPECT_FALSE(Header::From(c.datagram));
    EXPECT_EQ(errors, Texts{c.error});
  }
}

TEST(RupCongestion, GrowsBacksOffAndRecovers) {
  RupCongestion congestion;
  congestion.ComputeRto(200);
  EXPECT_EQ(congestion.Rto(), 7825);
  for (int i = 0; i < 50; ++i) congestion.ComputeRto(0);
  EXPECT_EQ(congestion.Rto(), 100);

  congestion.SetPeerWindow(100);
  congestion.OnNewAcknowledge(19);
  EXPECT_EQ(congestion.Window(), 20);
  for (const bool resend : {false, false, true, false}) EXPECT_EQ(congestion.OnDuplicateAcknowledge(false), resend);
  EXPECT_EQ(congestion.Window(), 10 + 3 + 1);
  congestion.OnNewAcknowledge(10);
  EXPECT_EQ(congestion.Window(), 10);
  congestion.OnNewAcknowledge(1);
  EXPECT_EQ(congestion.Window(), 11);
  congestion.OnFirstRetransmission();
  EXPECT_EQ(congestion.Window(), 1);
  congestion.OnNewAcknowledge(9);
  EXPECT_EQ(congestion.Window(), 6) << "four up to the threshold, and five more for one step beyond it";
}

/// Our SYN has the sequence 0 and the peer's 999.
struct RupChannelTest : testing::Test {
  void Arrive(Header::Command command, int32_t sequence, int32_t acknowledge, std::string_view payload = {},
              int window = 100) {
    end.Arrive(Header(command, sequence, acknowledge, window).Serialize(AsBytes(payload)));
  }
  void Pass(double seconds) {
    clock.AdvanceSeconds(seconds);
    end.Tick();
  }
  /// "ACK 1/1000+3" for sequence 1, acknowledge 1000 and three bytes; then the mask's words.
  Texts Sent() {
    Texts texts;
    for (const Bytes& datagram : end.TakeSent()) {
      const Header header = Header::From(datagram).value();
      texts.push_back(fmt::format("{} {}/{}+{}", header.Name(), header.sequence, header.acknowledge,
                                  datagram.size() - header.SerializedLength()));
      for (const uint32_t word : header.Options()) texts.back() += fmt::format(" {:08x}", word);
    }
    return texts;
  }

  Texts Notes() { return std::exchange(notes, {}); }

  Texts notes;
  const Log::Listener log{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Debug && line.starts_with("RUP ")) notes.emplace_back(line);
  }};
  ManualClock clock;
  RupEnd end{0};
};

TEST_F(RupChannelTest, GivesUpOnAHandshakeThatGetsNoProperAnswer) {
  EXPECT_EQ(FailureOf([&] { end.channel.Open(); }), "Error: RUP invalid open state 1");
  Arrive(Header::SYNACK, 999, 2);
  Arrive(Header::SYNACK, 999, 1, "data");
  Pass(15);
  EXPECT_EQ(Sent(), (Texts{"SYN 0/0+0", "SYN 0/0+0"}));
  Pass(0.001);
  EXPECT_EQ(end.heard, (Texts{"connection timeout", "end"}));
  EXPECT_EQ(Notes(), (Texts{"RUP connection opened successfully to 127.0.0.1:2",
                            "RUP unexpected acknowledge sequence: SYN+ACK, s=999, a=2, w=100, o=0, expected: 1, local: "
                            "127.0.0.1:1, remote: 127.0.0.1:2",
                            "RUP unexpected data: 16-20, local: 127.0.0.1:1, remote: 127.0.0.1:2",
                            "RUP timer - connect (1 SynSnt) timed out after 15001 milliseconds"}));
}

TEST_F(RupChannelTest, NotesWhatItDropsOnPurpose) {
  end.Accept(999);
  Arrive(Header::SYNACK, 999, 1);
  Arrive(Header::DSC, 0, 0, "part", 1);
  Arrive(Header::FINACK, 1000, 1, "xy");
  EXPECT_EQ(end.received, Texts{});
  EXPECT_EQ(Notes(), (Texts{"RUP connection opened successfully to 127.0.0.1:2",
                            "RUP connected, local: 127.0.0.1:1, remote: 127.0.0.1:2 ",
                            "RUP underrun packet SYN+ACK, s=999, a=1, w=100, o=0, d=0", "RUP null message received",
                            "RUP data received with FIN, b=2"}));
  Arrive(Header::ACK, 1000, 1, "again");
  Arrive(Header::ACK, 1102, 1, "far");
  EXPECT_EQ(Notes(), (Texts{"RUP queued underrun packet DATA+ACK, s=1000, a=1, w=100, o=0, d=5",
                            "RUP overrun packet DATA+ACK, s=1102, a=1, w=100, o=0, d=3"}));

  RupEnd closing(0);
  closing.Accept(999);
  closing.channel.Close();
  closing.Arrive(Header(Header::ACK, 1000, 2, 100).Serialize());
  closing.Arrive(Header(Header::FINACK, 1000, 2, 100).Serialize());
  ASSERT_EQ(closing.channel.GetProtocolState(), Ps::TimeWt);
  Notes();
  closing.Arrive(Header(Header::ACK, 1001, 2, 100).Serialize(AsBytes("late")));
  EXPECT_EQ(Notes(), Texts{"RUP drained packet DATA+ACK, s=1001, a=2, w=100, o=0, d=4"});
}

TEST_F(RupChannelTest, SplitsWaitsForTheWindowAndResendsOnAMask) {
  end.Accept(999);
  end.Send(Bytes(2 * 1008 + 1));
  EXPECT_EQ(Sent(), (Texts{"ACK 1/1000+1008", "ACK 2/1000+1008"}));
  Header masked(Header::ACK, 1000, 1, 100);
  masked.SetOptions({0x8000'0000});
  end.Arrive(masked.Serialize());
  EXPECT_EQ(Sent(), (Texts{"ACK 1/1000+1008", "ACK 3/1000+1"}));
}

TEST_F(RupChannelTest, NeitherAnEmptyMessageNorOneAfterTheFinTakesASequence) {
  end.Accept(999);
  end.Send({});
  end.channel.Close();
  end.Send(AsBytes("late"));
  EXPECT_EQ(Sent(), Texts{"FIN+ACK 1/1000+0"});
  Arrive(Header::ACK, 1000, 2);
  EXPECT_EQ(end.channel.GetProtocolState(), Ps::FinWt2);
}

TEST_F(RupChannelTest, RetransmitsSixTimesWithDoublingPauses) {
  end.Accept(999);
  Notes();
  end.Send(AsBytes("a"));
  for (const int seconds : {10, 20, 40, 80, 160, 320, 640}) {
    EXPECT_EQ(Sent(), Texts{"ACK 1/1000+1"});
    Pass(seconds - 0.001);
    EXPECT_EQ(Sent(), Texts{});
    Pass(0.001);
  }
  EXPECT_EQ(end.heard, (Texts{"retransmit timeout", "end"}));
  EXPECT_EQ(Notes(), Texts{"RUP retransmit overran limit 6, s=1, r=6"});
}

TEST_F(RupChannelTest, ReportsGapsAtOnceAndOtherwiseDelaysItsAcknowledge) {
  end.Accept(999);
  Arrive(Header::ACK, 1001, 1, "b");
  Arrive(Header::ACK, 1033, 1, "far");
  Arrive(Header::ACK, 1101, 1, "beyond the window");
  EXPECT_EQ(Sent(), (Texts{"ACK 1/1000+0 80000000", "ACK 1/1000+0 80000000 80000000"}));
  Arrive(Header::ACK, 1000, 1, "a");
  Arrive(Header::ACK, 1001, 1, "b");
  Pass(0.019);
  EXPECT_EQ(end.received, Texts{"ab"});
  EXPECT_EQ(Sent(), Texts{});
  Pass(0.001);
  EXPECT_EQ(Sent(), Texts{"ACK 1/1002+0 00000002"});
}

// While the peer's packet 1000 is lost, its data after it and its acknowledges, which carry its next sequence, keep
// arriving ahead of their turn; one copy of each is enough.
TEST_F(RupChannelTest, HoldsOneCopyOfWhatArrivesAheadOfItsTurn) {
  end.Accept(999);
  for (int i = 0; i < 50; ++i) {
    Arrive(Header::ACK, 1001, 1, "b");
    Arrive(Header::ACK, 1002, 1);
  }
  EXPECT_EQ(end.channel.HeldOutOfOrder(), 2);
  Arrive(Header::ACK, 1000, 1, "a");
  EXPECT_EQ(end.received, Texts{"ab"});
  EXPECT_EQ(end.channel.HeldOutOfOrder(), 0);
}

TEST_F(RupChannelTest, ClosesThroughTimeWaitOnceParkedDataHaveLeft) {
  end.Accept(999);
  Arrive(Header::ACK, 1000, 1, "", 0);
  end.Send(AsBytes("a"));
  end.channel.Close();
  end.channel.Close();
  Arrive(Header::ACK, 1000, 1);
  EXPECT_EQ(Sent(), (Texts{"ACK 1/1000+1", "FIN+ACK 2/1000+0"}));
  EXPECT_EQ(end.channel.GetProtocolState(), Ps::FinWt1);
  Arrive(Header::ACK, 1000, 3);
  EXPECT_EQ(end.channel.GetProtocolState(), Ps::FinWt2);
  Arrive(Header::FINACK, 1000, 3);
  EXPECT_EQ(Sent(), Texts{"ACK 3/1001+0"});
  Pass(15);
  EXPECT_EQ(end.channel.GetProtocolState(), Ps::TimeWt);
  Pass(0.001);
  EXPECT_EQ(end.channel.GetProtocolState(), Ps::Closed);
  EXPECT_EQ(end.heard, Texts{"end"});
}

TEST_F(RupChannelTest, AnswersThePeersFinAndAProtocolErrorWithItsOwnFin) {
  end.Accept(999);
  Arrive(Header::SYNACK, 999, 1);
  Arrive(Header::FINACK, 1001, 1);
  Arrive(Header::ACK, 1000, 1, "last");
  EXPECT_EQ(Sent(), Texts{"FIN+ACK 1/1002+0"});
  Arrive(Header::ACK, 1002, 2);
  EXPECT_EQ(end.channel.GetProtocolState(), Ps::Closed);
  EXPECT_EQ(end.received, Texts{"last"});
  EXPECT_EQ(end.heard, Texts{"end"});

  RupEnd other(0);
  other.Accept(999);
  Notes();
  other.Arrive(Header(Header::SYN, 1000).Serialize());
  EXPECT_EQ(other.heard, Texts{"disconnected"});
  EXPECT_EQ(other.channel.GetProtocolState(), Ps::FinWt1);
  EXPECT_EQ(Notes(), Texts{"RUP protocol error, c=2 open, p=3 Open, packet SYN, s=1000, a=0, w=0, o=0, local: "
                           "127.0.0.1:1, remote: 127.0.0.1:2"});
}

TEST_F(RupChannelTest, ReportsWhatArrivesOnceClosedWithoutTouchingTheLink) {
  const Bytes late = Header(Header::ACK, 1000, 1, 100).Serialize(AsBytes("late"));
  const auto arriveLate = [&](DatagramLink::Listener& listener) {
    listener.OnDatagram(late);
    listener.OnTimer();
    listener.OnLinkFailure(IoError("gone"));
  };
  const std::string lateError =
      "RUP protocol error, c=4 closed, p=10 Closed, packet DATA+ACK, s=1000, a=1, w=100, o=0, "
      "local: 127.0.0.1:1, remote: 127.0.0.1:2";
  {
    RupEnd ending(0);
    ending.Accept(999);
    ending.whileDropped = arriveLate;
    Notes();
  }
  EXPECT_EQ(Notes(), Texts{lateError}) << "while the channel is destroyed";

  RupEnd closed(0);
  closed.channel.Close();
  closed.TakeSent();
  closed.heard.clear();
  Notes();
  closed.Arrive(late);
  closed.Tick();
  EXPECT_EQ(Notes(), Texts{lateError}) << "after a close";
  EXPECT_EQ(closed.heard, Texts{});
  EXPECT_EQ(closed.TakeSent().size(), 0u);

  EXPECT_EQ(FailureOf([&] { PlxRupChannel(nullptr, closed); }), "A reliable channel needs a link");
}

TEST_F(RupChannelTest, RebuildsDiscardableMessagesAndForgetsStaleOnes) {
  end.Accept(999);
  const std::string whole(1008, 'w');
  const std::string split = std::string(1008, 'a') + std::string(1008, 'b') + "c";
  for (const std::string& text : {whole, split, split}) end.Send(AsBytes(text), true);
  const std::vector<Bytes> sent = end.TakeSent();
  ASSERT_EQ(sent.size(), 7u);
  for (const int index : {3, 4, 1, 1, 0, 5, 2}) end.Arrive(sent[index]);
  Arrive(Header::DSC, 9, 5, "outside its message", 2);
  EXPECT_TRUE(end.received == (Texts{whole, split}));

  Pass(10.001);
  end.Arrive(sent[6]);
  EXPECT_EQ(end.received.size(), 2u);
  EXPECT_EQ(end.heard, Texts{});
}

/// One direction of a network that loses, doubles and delays one datagram in five.
class BadNetwork {
 public:
  explicit BadNetwork(int seed) : random(seed) {}

  void Send(const Bytes& datagram) {
    if (Happens()) return;
    for (int copies = Happens() ? 2 : 1; copies > 0; --copies) {
      inFlight.emplace(step + (Happens() ? random.Range(1, 4) : 0), datagram);
    }
  }
  void Step(auto deliver) {
    for (; !inFlight.empty() && inFlight.begin()->first <= step; inFlight.erase(inFlight.begin())) {
      deliver(inFlight.begin()->second);
    }
    ++step;
  }

 private:
  bool Happens() { return random.Next(5) == 0; }

  Random random;
  std::multimap<int, Bytes> inFlight;
  int step = 0;
};

std::string Numbers(int count, char separator) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i) + separator;
  return text;
}

TEST(RupReliability, DeliversInOrderThroughABadNetworkAcrossTheWrapOfSequences) {
  ManualClock clock;
  const int32_t starts[] = {INT32_MAX - 20, -20};
  RupEnd ends[] = {RupEnd(starts[0]), RupEnd(starts[1])};
  BadNetwork networks[] = {BadNetwork(1), BadNetwork(2)};
  const std::string texts[] = {Numbers(40'000, ','), Numbers(20'000, ';')};
  std::string arrived[2];
  for (const int i : {0, 1}) {
    ends[i].Accept(starts[1 - i]);
    ends[i].Send(AsBytes(texts[i]));
  }
  for (int step = 0; step < 100'000 && (arrived[0] != texts[1] || arrived[1] != texts[0]); ++step) {
    clock.AdvanceSeconds(0.01);
    for (const int i : {0, 1}) {
      ends[i].Tick();
      for (const Bytes& datagram : ends[i].TakeSent()) networks[i].Send(datagram);
      networks[i].Step([&](const Bytes& datagram) { ends[1 - i].Arrive(datagram); });
      for (const std::string& part : std::exchange(ends[i].received, {})) arrived[i] += part;
    }
  }
  EXPECT_TRUE(arrived[0] == texts[1]);
  EXPECT_TRUE(arrived[1] == texts[0]);
}

/// Two transports on real sockets. Both can only initiate, so a relay answers each one's SYN with the other's.
struct RupTransportTest : testing::Test {
  void SetUp() override {
    std::future<void> opened[2];
    int32_t starts[2];
    for (const int i : {0, 1}) {
      opened[i] = std::async(std::launch::async, [this, i] { transports[i].Open("127.0.0.1", relays[i].Port()); });
      std::string syn;
      Eventually([&] { return !(syn = relays[i].Read()).empty(); });
      starts[i] = Header::GetSequence(AsBytes(syn));
    }
    for (const int i : {0, 1}) {
      relays[i].Reply(Header(Header::SYNACK, starts[1 - i], SequenceAfter(starts[i]), 100).Serialize());
      opened[i].get();
    }
  }

  /// Reads in small pieces until the connection ends.
  std::future<std::string> ReadAll(int i) {
    return std::async(std::launch::async, [this, i] {
      std::string text;
      Bytes buffer(400);
      try {
        for (;; arrived[i] = text.size()) text += AsText(ByteView(buffer).first(transports[i].Receive(buffer)));
      } catch (const PlxDisconnectException&) {
        return text;
      }
    });
  }

  static bool IsReady(const std::future<std::string>& text) {
    return text.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  ManualClock clock;
  RawSocket relays[2] = {RawSocket(SOCK_DGRAM), RawSocket(SOCK_DGRAM)};
  PlxRupTransport transports[2];
  std::atomic<size_t> arrived[2] = {0, 0};
  const PlxMessage reliable{MessageHeader()};
};

TEST_F(RupTransportTest, DeliversInOrderThroughABadNetworkAndReleasesItsReadersOnClose) {
  const std::string text = Numbers(15'000, ',');
  std::future<std::string> read[] = {ReadAll(0), ReadAll(1)};
  const std::jthread writer([&] {
    for (size_t at = 0; at < text.size(); at += 700) transports[0].Send(reliable, AsBytes(text.substr(at, 700)));
  });
  transports[1].Send(reliable, AsBytes("thanks"));

  // The fate of a datagram depends on the threads' timing, so none is lost so often that a channel might give up.
  BadNetwork networks[] = {BadNetwork(3), BadNetwork(4)};
  std::map<std::pair<int, int32_t>, int> attempts;
  const auto relay = [&] {
    clock.AdvanceSeconds(0.1);
    for (const int i : {0, 1}) {
      for (std::string datagram; !(datagram = relays[i].Read()).empty();) {
        const ByteView bytes = AsBytes(datagram);
        const int32_t subject = Header::HasData(bytes) ? Header::GetSequence(bytes) : Header::From(bytes)->acknowledge;
        ++attempts[{i, subject}] > 2 ? relays[1 - i].Reply(bytes) : networks[i].Send(ToBytes(datagram));
      }
      networks[i].Step([&](const Bytes& datagram) { relays[1 - i].Reply(datagram); });
    }
  };
  EXPECT_TRUE(Eventually([&] { return relay(), arrived[1] == text.size() && arrived[0] == 6; }));
  transports[0].Close();
  EXPECT_TRUE(Eventually([&] { return relay(), IsReady(read[0]) && IsReady(read[1]); }));
  EXPECT_THROW(transports[1].Send(reliable, Bytes(1)), PlxDisconnectException);
  transports[1].Close();
  EXPECT_EQ(read[0].get(), "thanks");
  EXPECT_TRUE(read[1].get() == text);
}

TEST_F(RupTransportTest, AFailureReleasesAReaderAndFailsAnOpen) {
  std::mutex mutex;
  std::string noted;
  const Log::Listener log([&](Log::Level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (line.starts_with("RUP protocol error")) noted = line;
  });
  std::future<std::string> read = ReadAll(0);
  relays[0].Reply(Header(Header::FIN).Serialize());
  EXPECT_EQ(read.get(), "");
  const std::string error = [&] {
    const std::lock_guard lock(mutex);
    return noted;
  }();
  EXPECT_TRUE(
      error.starts_with("RUP protocol error, c=2 open, p=3 Open, packet FIN, s=0, a=0, w=0, o=0, local: "
                        "127.0.0.1:"))
      << error;
  EXPECT_TRUE(error.ends_with(fmt::format(", remote: 127.0.0.1:{}", relays[0].Port()))) << error;

  const int closedPort = RawSocket(SOCK_DGRAM).Port();
  EXPECT_EQ(FailureOf([&] { transports[0].Open("127.0.0.1", closedPort); }), "Connect attempt failed");
}

}  // namespace
}  // namespace pelluna
