// The steps that change the sandbox's state end once the client has read what they pushed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include "client/services/pets/StatsService.h"
#include "client/services/world/SyncingServices.h"
#include "client/session/ServiceManager.h"
#include "client/session/SessionManager.h"
#include "core/system/Files.h"
#include "core/time/Clock.h"
#include "protocol/messages/PlxSyncMessageTypes.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/session/PlxSession.h"
#include "protocol/transport/PlxWebSocket.h"
#include "protocol/transport/WebSocket.h"
#include "sandbox/Sandbox.h"
#include "tools/driver/ClientReading.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/SteppedWebSocket.h"

namespace pelluna {
namespace {

class SandboxStepsTest : public testing::Test {
 protected:
  SandboxStepsTest() {
    Play("patience 30");
    Play("start as ada");
  }

  void Play(std::string_view step) { JourneyStep::Run(driver, step); }

  /// What the client holds now, with no frame run in between.
  int CoinsOnTheClient() {
    const Ref<PlxPlayer> player = ServiceManager::GetSession()->Player();
    return player->GetStatsService()->GetStat(player->oid, SandboxRun::Of(driver).IdOf("stats", "Coins"))->level;
  }

  Driver driver{{.name = "sandbox-steps"}};
};

TEST_F(SandboxStepsTest, AChangeEndsWithItsPushReadAndNoTimePassedForIt) {
  const int before = CoinsOnTheClient();
  for (const auto& [change, total] : {std::pair(40, 40), std::pair(-15, 25), std::pair(3, 28)}) {
    const TimeSpan start = Clock::Monotonic();
    Play(fmt::format("sandbox pays ada Coins {}", change));
    EXPECT_EQ(CoinsOnTheClient(), before + total) << change;
    // One frame at most: the clock waits for the push as for an answer.
    EXPECT_LE((Clock::Monotonic() - start).TotalSeconds(), 1.0 / 60 + 1e-6) << change;
  }
}

// A notice, which no answer follows, reaches the sandbox in the frame that sent it on every machine: the clock stands
// still while it is on its way.
TEST_F(SandboxStepsTest, ANoticeArrivesWithNoTimePassedForIt) {
  const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  const auto moves = [&] { return server.CallCount(ServiceClass::SyncServer, PlxSyncMessageTypes::MOVE_PLAYER); };
  driver.WaitUntil(
      [] {
        const Ref<PlxSession> sync = ServiceManager::GetSession()->SessionOf(ServiceClass::SyncServer);
        return sync && sync->IsOpen();
      },
      "the sync server's session to open");
  for (int move = 1; move <= 3; ++move) {
    const int before = moves();
    const TimeSpan start = Clock::Monotonic();
    SyncingServices::MovePlayer(ServiceManager::GetSession()->Player()->activePlayerAvatar->oid,
                                {1, 0, static_cast<float>(move)}, Quaternion::Identity(), false);
    driver.Step();
    EXPECT_EQ(moves(), before + 1) << move;
    EXPECT_LE((Clock::Monotonic() - start).TotalSeconds(), 1.0 / 60 + 1e-6) << move;
  }
}

// Another client reads the sandbox's counts from a board that the first client posts whenever it polls, so after the
// frame that sent a notice the board may show it read already, or not yet. Either way the notice is on its way at the
// first look, as it is for the first client, whose sandbox reads only in its frames: the frames that follow are the
// same.
TEST_F(SandboxStepsTest, ANoticeIsOnItsWayAtTheFirstLookHoweverQuickTheSandbox) {
  driver.WaitUntil(
      [] {
        const Ref<PlxSession> sync = ServiceManager::GetSession()->SessionOf(ServiceClass::SyncServer);
        return sync && sync->IsOpen();
      },
      "the sync server's session to open");
  // A board on which the sandbox has read all that the client sent, and sent it nothing more, whenever it is looked at.
  const auto caughtUp = [] {
    std::vector<sandbox::Sandbox::Sent> sent;
    for (const ServiceClass kind : {ServiceClass::UserServer, ServiceClass::SyncServer}) {
      const WebSocket* socket = ServiceManager::GetSession()->SessionOf(kind)->Transport().As<PlxWebSocket>()->Socket();
      sent.push_back({socket->LocalPort(), socket->MessagesTaken(), socket->MessagesSent()});
    }
    return sent;
  };
  ClientReading reading(driver, caughtUp, [] { return ServiceManager::GetSession().Get(); });
  reading.InFlight();
  EXPECT_FALSE(reading.InFlight());
  for (int move = 1; move <= 2; ++move) {
    SyncingServices::MovePlayer(ServiceManager::GetSession()->Player()->activePlayerAvatar->oid,
                                {1, 0, static_cast<float>(move)}, Quaternion::Identity(), false);
    driver.Step();
    EXPECT_TRUE(reading.InFlight()) << move;
    EXPECT_FALSE(reading.InFlight()) << move;
  }
}

const WebSocket* SocketOf(ServiceClass kind) {
  const Ref<PlxSession> session = ServiceManager::GetSession()->SessionOf(kind);
  const auto transport = session ? session->Transport().As<PlxWebSocket>() : nullptr;
  return transport ? transport->Socket() : nullptr;
}

// Each frame begins in step with the sandbox: its poll has found every message that the client sent, and the client's
// end holds every message that the poll sent it, however quick the network's thread was. So what a frame of no time
// reads, and what it sends before or after it, is the same in every run.
TEST_F(SandboxStepsTest, EveryFrameBeginsWithWhatEitherSideSentArrived) {
  const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  driver.WaitUntil([] { return SocketOf(ServiceClass::SyncServer) != nullptr; }, "the sync server's session to open");
  std::vector<std::string> behind;
  // After the sandbox's own, which the first step added.
  driver.OnFrame([&] {
    for (const ServiceClass kind : {ServiceClass::UserServer, ServiceClass::SyncServer}) {
      const WebSocket* socket = SocketOf(kind);
      if (!socket) continue;
      for (const sandbox::Sandbox::Sent& each : server.SentToPeers()) {
        if (each.peerPort != socket->LocalPort()) continue;
        if (socket->MessagesReceived() < each.messages)
          behind.push_back(fmt::format("the client has {} of {}", socket->MessagesReceived(), each.messages));
        if (each.read < socket->MessagesSent())
          behind.push_back(fmt::format("the sandbox has read {} of {}", each.read, socket->MessagesSent()));
      }
    }
  });
  for (int round = 1; round <= 5; ++round) {
    Play(fmt::format("sandbox pays ada Coins {}", round));
    SyncingServices::MovePlayer(ServiceManager::GetSession()->Player()->activePlayerAvatar->oid,
                                {1, 0, static_cast<float>(round)}, Quaternion::Identity(), false);
    driver.Advance(0.1f);
  }
  EXPECT_EQ(behind, std::vector<std::string>{});
}

// A connection that the sandbox drops in its poll, as one whose answer it loses, has ended at the client's end when the
// frame that follows runs, however quick the network's thread: the client would otherwise write its next call on it in
// one run and hear of the loss first in another.
TEST_F(SandboxStepsTest, AConnectionThatThePollDropsHasEndedWhenTheFrameRuns) {
  sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  driver.WaitUntil([] { return SocketOf(ServiceClass::SyncServer) != nullptr; }, "the sync server's session to open");
  const int port = SocketOf(ServiceClass::SyncServer)->LocalPort();
  bool dropped = false;
  bool stillOpen = false;
  // After the sandbox's own, which the first step added.
  driver.OnFrame([&] {
    const std::vector<sandbox::Sandbox::Sent> sent = server.SentToPeers();
    if (std::ranges::find(sent, port, &sandbox::Sandbox::Sent::peerPort) != sent.end()) return;
    dropped = true;
    const WebSocket* socket = SocketOf(ServiceClass::SyncServer);
    stillOpen |= socket && socket->LocalPort() == port && socket->IsOpen();
  });
  server.Plan(
      {.serviceClass = ServiceClass::SyncServer, .type = PlxSyncMessageTypes::MOVE_PLAYER, .losesAnswer = true});
  SyncingServices::MovePlayer(ServiceManager::GetSession()->Player()->activePlayerAvatar->oid, {1, 0, 1},
                              Quaternion::Identity(), false);
  driver.Step();
  EXPECT_TRUE(dropped);
  EXPECT_FALSE(stillOpen);
}

// The network's thread finishes a handshake, or receives an answer, whenever it is quick enough, such as from a sandbox
// that another process polls all the time: the game sees a connection open, and reads what has come on it, only from
// the beginning of a frame, so that the frame in which it first writes on it, and what it reads before or after its
// own next call, are the same in every run.
TEST_F(SandboxStepsTest, TheGameSeesAConnectionChangeOnlyFromOneFrameToTheNext) {
  driver.WaitUntil([] { return SocketOf(ServiceClass::SyncServer) != nullptr; }, "the sync server's session to open");
  for (const ServiceClass kind : {ServiceClass::UserServer, ServiceClass::SyncServer})
    EXPECT_TRUE(ServiceManager::GetSession()->SessionOf(kind)->Transport().Is<SteppedWebSocket>());

  WebSocketListener listener;
  const auto transport = New<SteppedWebSocket>();
  transport->Open("127.0.0.1", listener.Port(), nullptr);
  std::unique_ptr<WebSocket> peer;
  const auto eventually = [](const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
  };
  ASSERT_TRUE(eventually([&] { return peer || (peer = listener.Accept()); }));
  ASSERT_TRUE(eventually([&] { return transport->Socket()->IsOpen(); }));
  EXPECT_FALSE(transport->WaitToOpen());
  transport->BeginFrame();
  EXPECT_TRUE(transport->WaitToOpen());

  peer->Send(AsBytes("answer"));
  ASSERT_TRUE(eventually([&] { return transport->Socket()->MessagesReceived() == 1; }));
  Bytes received;
  EXPECT_EQ(transport->Receive(received), 0u);
  transport->BeginFrame();
  EXPECT_EQ(transport->Receive(received), 6u);
  EXPECT_EQ(AsText(received), "answer");

  // The next frame lets through what came on a connection that is not one of the current session's, such as the login
  // screen's once the player has logged in.
  peer->Send(AsBytes("later"));
  ASSERT_TRUE(eventually([&] { return transport->Socket()->MessagesReceived() == 2; }));
  EXPECT_EQ(transport->Receive(received), 0u);
  driver.Step();
  EXPECT_EQ(transport->Receive(received), 5u);
  EXPECT_EQ(AsText(received), "later");
}

// A message that does not come, such as on a connection whose peer has stopped reading, holds the frames up for a
// while once, and then no more until its count changes.
TEST_F(SandboxStepsTest, AMessageThatDoesNotComeHoldsUpOnce) {
  const WebSocket& socket = *SocketOf(ServiceClass::UserServer);
  const uint64_t due = socket.MessagesReceived() + 1;
  ClientReading reading(
      driver,
      [&socket, due] {
        return std::vector<sandbox::Sandbox::Sent>{{socket.LocalPort(), due, socket.MessagesSent(), 0}};
      },
      [] { return ServiceManager::GetSession().Get(); });
  const auto secondsOf = [](const std::function<void()>& wait) {
    const auto start = std::chrono::steady_clock::now();
    wait();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  EXPECT_GE(secondsOf([&] { reading.AwaitArrivals(); }), ClientReading::kLongestArrival.count());
  EXPECT_LT(secondsOf([&] { reading.AwaitArrivals(); }), 0.5);
  // What the sandbox has read is waited for in the same way.
  EXPECT_GE(secondsOf([&] { reading.AwaitSandbox(false); }), ClientReading::kLongestArrival.count());
  EXPECT_LT(secondsOf([&] { reading.AwaitSandbox(false); }), 0.5);
}

// Another player's connection gets pushes that nobody reads until that player next calls; they hold no step up.
TEST_F(SandboxStepsTest, WhatAScriptedPlayerHasNotReadHoldsNothingUp) {
  Play("player ben visits ada");
  Play("player ben moves to 2 0 1");
  Play("patience 0.5");
  const int before = CoinsOnTheClient();
  Play("sandbox pays ada Coins 5");
  EXPECT_EQ(CoinsOnTheClient(), before + 5);
}

// The record of the calls gives texts and bytes by their length: neither the player's name nor the password, as
// they travel or in the clear, nor the addresses that the login's answer gives are in it.
TEST_F(SandboxStepsTest, TheRecordOfTheCallsHoldsNoTextOfTheLogin) {
  const std::string calls = Files::ReadText(Files::Join(driver.OutputFolder(), "calls.txt"));
  EXPECT_NE(calls.find(" -> 18:15 PlxLoginSvc::PlxRequest <"), std::string::npos) << calls.substr(0, 2000);
  EXPECT_EQ(calls.find("http"), std::string::npos);
  const Bytes travels = PlxEncryptedString::Encrypt(SandboxRun::kDemoPassword);
  EXPECT_EQ(calls.find(AsText(travels)), std::string::npos);
  std::istringstream words(calls);
  for (std::string word; words >> word;) {
    // Every line ends in a hash, whose digits may spell a name.
    if (word.size() == 16 && word.find_first_not_of("0123456789abcdef") == std::string::npos) continue;
    EXPECT_EQ(word.find(SandboxRun::kDemoPassword), std::string::npos) << word;
    EXPECT_EQ(word.find("ada"), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace pelluna
