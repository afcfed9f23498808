/*
 * Runs the real SessionContext and SessionManager against a scripted user server and sync server.
 * The transports that a session makes share one Script, which holds answers and refusals by
 * service and records requests and ports. A test scripts the servers first, then starts a move or
 * lets time pass, runs frames so that replies queued by Send are read by Receive, and compares the
 * record. The fixture connects through the session but sets the login status directly, so the
 * record starts without a login request. Tests about lost connections also move a manual clock to
 * bring on the next attempt.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "client/services/quests/QuestServices.h"
#include "client/session/AuthenticationServices.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/scene/World.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/commands/pets/PlxUpdatePlayerAvatarSvc.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/PlxResultCode.h"
#include "protocol/transport/PlxITransport.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using LocationError = SessionManager::Error;

/// Both servers. A call that has neither an answer nor a refusal stays unanswered.
struct Script {
  template <class Svc>
  static std::pair<ServiceClass, int> KeyOf() {
    // The same pair that Send builds from a message's header, so a script entry meets its request.
    return {Svc::kClass, Svc::kType};
  }
  // Takes back a refusal of the same service, since Send looks at refusals first. The body is
  // shared and encoded anew for each reply, so a test can fill it in, or change it, after this
  // returns.
  template <class Svc>
  Ref<typename Svc::PlxResponse> Answer() {
    const auto body = New<typename Svc::PlxResponse>();
    refusals.erase(KeyOf<Svc>());
    answers[KeyOf<Svc>()] = body;
    return body;
  }
  // Stays in force until Answer is called for the same service, and wins over an answer given
  // earlier.
  template <class Svc>
  void Refuse(int appCode, int resultCode = PlxResultCode::APP) {
    refusals[KeyOf<Svc>()] = {resultCode, appCode};
  }
  template <class Svc>
  List<Ref<typename Svc::PlxRequest>> Sent() const {
    return sent.Select([](const auto& body) { return body.template As<typename Svc::PlxRequest>(); })
        .Where([](const auto& body) { return body != nullptr; });
  }

  std::map<std::pair<ServiceClass, int>, Ref<PlxService::PlxResponse>> answers;
  std::map<std::pair<ServiceClass, int>, std::pair<int, int>> refusals;
  // Requests to both servers in a single order, including those that get no reply.
  List<Ref<PlxService::PlxRequest>> sent;
  std::string connections;  ///< "+1 -1" for a port that is opened and closed.
  std::set<int> refused;    ///< Ports where nobody listens.
  std::set<int> cut;        ///< Ports whose connection is lost at the next read.
};

class ScriptedTransport : public PlxITransport {
 public:
  explicit ScriptedTransport(std::shared_ptr<Script> script) : script(std::move(script)) {}

  void Open(const std::string&, int toPort, CallbackDelegate<bool> handleOpen) override {
    port = toPort;
    // Written before the outcome is known, so attempts on a refused port count too.
    script->connections += fmt::format("+{} ", port);
    // As a socket does, a refused connection reports itself only later.
    if (handleOpen) handleOpen(!script->refused.contains(port));
  }
  bool WaitToOpen() override {
    if (script->refused.contains(port)) throw PlxDisconnectException("Connection refused");
    return true;
  }
  void Close() override { script->connections += fmt::format("-{} ", port); }

  size_t Receive(Bytes& buffer) override {
    // The erase takes the port out of the set, so the loss happens once and a later connection to
    // the same port holds.
    if (script->cut.erase(port)) throw PlxDisconnectException("Connection reset");
    // Hands over what has been queued since the last read and leaves the queue empty; a result of
    // 0 means that nothing came.
    buffer = std::exchange(incoming, {});
    return buffer.size();
  }

  void Send(const PlxMessage& message, ByteView) override {
    const MessageHeader& header = message.Header();
    const std::pair key(header.svcClass, header.msgType);
    // Recorded before a reply is chosen, so an unanswered request is seen as well.
    script->sent.Add(dynamic_cast<const PlxRequestMessage&>(message).Body());
    if (script->refusals.contains(key)) {
      Reply(*New<PlxErrorMessage>(header.Answer(script->refusals[key].first, script->refusals[key].second)));
    } else if (script->answers.contains(key)) {
      Reply(*New<PlxResponseMessage>(header.Answer(), script->answers[key]));
    }
  }

 private:
  void Reply(PlxMessage& message) {
    // The frame is written from the server's side with the real codec, so the client's decoding
    // takes part in these tests. Appending keeps several replies that are queued before the next
    // read.
    const Bytes frame = New<PlxBitProtocolCodec>(New<ServerMessageFactory>(), WireSide::Server)->EncodeFrame(message);
    incoming.insert(incoming.end(), frame.begin(), frame.end());
  }

  std::shared_ptr<Script> script;
  Bytes incoming;
  int port = 0;
};

// Adds a word for each of these messages that reaches the root, so comparing one string checks
// which came, how often and in what order.
class RootListener : public Component {
 public:
  static void Describe(Type<RootListener>& type) {
    type.Operation("SystemMessage", +[](RootListener& self) { self.heard += "ended "; });
    type.Operation("ProcessInactivityTimeout", +[](RootListener& self) { self.heard += "asked "; });
    type.Operation("Logout", +[](RootListener& self) { self.heard += "logout "; });
    type.Operation("ConnectionLost", +[](RootListener& self) { self.heard += "lost "; });
    type.Operation("ConnectionRestored", +[](RootListener& self) { self.heard += "restored "; });
  }

  std::string heard;
};

PELLUNA_COMPONENT(RootListener);

/// Stands in for the player's controller, which saves where the current pet stands.
class PositionKeeper : public Component {
 public:
  static void Describe(Type<PositionKeeper>& type) {
    type.Operation(
        "SaveCurrentAvatarPosition", +[](PositionKeeper&) { New<ServiceManager>()->Call<PlxUpdatePlayerAvatarSvc>(); });
  }
};

PELLUNA_COMPONENT(PositionKeeper);

/// Stands in for a quest list under the root: it holds its own collection and hears when a place has loaded.
class ListUnderRoot : public Component {
 public:
  void OnCreate() override {
    quests->SubscribeToAdds({this, &ListUnderRoot::OnQuestAdded});
    NotificationService<bool>::AddListener("PreloadScreenCompleted", {this, &ListUnderRoot::OnZoneChanged});
  }
  // Takes back both subscriptions with the same owner and method pairs that OnCreate gave. The bus
  // must still hold its listener at this point, which is what the logout test watches.
  void OnDestroy() override {
    quests->UnSubscribeToAdds({this, &ListUnderRoot::OnQuestAdded});
    quests->Cleanup();
    NotificationService<bool>::RemoveListener("PreloadScreenCompleted", {this, &ListUnderRoot::OnZoneChanged});
  }

 private:
  void OnQuestAdded(Ref<PlxQuest>, AddContext) {}
  void OnZoneChanged(bool) {}

  Ref<QuestServices> quests = New<QuestServices>();
};

PELLUNA_COMPONENT(ListUnderRoot);

// Park and beach differ in their last number alone, which AnswerLocation carries over into the id
// of the zone instance.
constexpr PlxOID kPark(4, 16, 0, 1);
constexpr PlxOID kBeach(4, 16, 0, 2);
constexpr PlxOID kShop(4, 17, 0, 1);
constexpr PlxOID kSessionId(4, 30, 1, 9);

// Gives each test a context that is connected on port 1 and signed in as kAda, with no sync server
// yet. The handles to the components are weak, so they do not keep the root alive when a test
// destroys it.
class SessionTest : public testing::Test {
 protected:
  void SetUp() override {
    UseServerKey();
    context = Spawn<SessionContext>();
    listener = context->Object()->AddComponent<RootListener>();
    session = context->SessionMgr();
    // Has to be set before the connection is made, since it supplies the transport. The copied
    // pointer keeps the script alive for as long as a transport needs it.
    session->makeTransport = [script = script] { return New<ScriptedTransport>(script); };

    const auto server = New<Server>();
    server->url = "user";
    server->port = 1;
    const auto connected = context->ConnectToUserServer(server);
    RunFrames(3);
    ASSERT_TRUE(connected.IsResolved());

    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = WithId<PlxPlayer>(kAda);
    login->player->activePlayerAvatar = MakePet(1);
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    login->playerInfoTO->playerName = "ada";
    login->sessionID = kSessionId;
    login->conversationID = 77;
    // The reply is handed straight to the session and no PlxLoginSvc is sent. Its session id and
    // conversation number come back in the re-login after a lost connection.
    session->SetSessionStatus(login);
    context->AddService<AuthenticationServices>();
    // Signing in to and out of the sync server works unless a test refuses it; other services stay
    // silent until they are scripted.
    script->Answer<PlxSyncLoginSvc>();
    script->Answer<PlxSyncLogoutSvc>();
  }

  /// Lets time pass in the longest frames that there are.
  static void Wait(float seconds) {
    const float end = Time::Unscaled() + seconds;
    while (Time::Unscaled() < end) World::Step(0.25f);
  }

  static void Tap() {
    for (const bool down : {true, false}) {
      // The key is down for two frames, which the heartbeat test reads back as an activity of 2.
      Input::Post(input_event::KeyChanged{Key::A, down});
      RunFrames(2);
    }
  }

  /// Fails the test unless the callback runs exactly once.
  template <class Change>
  static std::optional<LocationError> Outcome(Change change) {
    // Copies of this list share their storage, so what the callback adds to its own copy can be
    // read below.
    List<SessionManager::LocationResult> results = List<SessionManager::LocationResult>::Create();
    change(SessionManager::LocationCallback(
        kNoOwner, [results](const SessionManager::LocationResult& result) mutable { results.Add(result); }));
    // Room for the location request, the connection and the sync login to follow one another. A
    // callback that comes after these frames is not counted.
    RunFrames(20);
    EXPECT_EQ(results.Count(), 1);
    return results.FirstOrDefault().error;
  }

  void AnswerLocation(PlxOID zoneId, int syncPort) {
    const auto answer = script->Answer<PlxInitLocationSvc>();
    // The instance has an id of its own that ends in the zone's number: kBeach gives PlxOID(4, 15,
    // 1, 2).
    answer->zoneInstance = WithId<PlxZoneInstance>(PlxOID(4, 15, 1, zoneId.ObjectNumber()));
    answer->zoneInstance->zone = WithId<PlxZone>(zoneId);
    answer->syncServerIP = "sync";
    answer->syncServerPort = syncPort;
    answer->syncServerToken = "pass";
  }

  // Scripts the location before asking for it. An empty result means that the move succeeded.
  std::optional<LocationError> Enter(PlxOID zoneId, int syncPort) {
    AnswerLocation(zoneId, syncPort);
    return Outcome([&](const auto& callback) { session->EnterZone(zoneId, callback); });
  }

  std::optional<LocationError> EnterHome() {
    const auto answer = script->Answer<PlxInitLocationSvc>();
    // The reply carries a home and no zone instance, and the home's owner is the player, which is
    // what makes IAmHome true.
    answer->home = New<PlxPlayerHome>();
    answer->home->playerID = kAda;
    answer->syncServerIP = "sync";
    answer->syncServerPort = 2;
    return Outcome([&](const auto& callback) { session->EnterZone(kAda, callback); });
  }

  std::optional<LocationError> EnterShop() {
    // Scripts nothing itself, so the test has to say first how PlxEnterBuildingSvc goes.
    return Outcome([&](const auto& callback) { session->SetCurrentLocation(kShop, {}, callback); });
  }

  std::shared_ptr<Script> script = std::make_shared<Script>();
  Weak<SessionContext> context;
  Weak<SessionManager> session;
  Weak<RootListener> listener;
};

// The clock keeps the offset that it learnt, and shows the hour as a twelve-hour clock does, with no AM or PM.
TEST(PibbTime, KeepsTheServersOffsetAndShowsATwelveHourClock) {
  ManualClock clock(DateTime(2024, 6, 1, 9, 54, 59));
  EXPECT_EQ(PibbTime::TimeString(), "09:54:59 ZT") << "Without a clock the device's time";
  const auto pibb = Spawn<PibbTime>("PibbTime");
  // 13:05:09 against the device's 09:54:59 gives an offset of 3:10:10, which must stay the same as
  // the device's clock moves on.
  pibb->Initialize(DateTime(2024, 6, 1, 13, 5, 9));
  // The last case is 11:24:51 later: 13:05:09 becomes 00:30:00 of the next day, which a
  // twelve-hour clock shows as 12:30:00.
  const struct {
    double later;
    const char* shown;
  } cases[] = {{0, "01:05:09 ZT"}, {3600, "02:05:09 ZT"}, {11 * 3600 + 24 * 60 + 51, "12:30:00 ZT"}};
  for (const auto& [later, shown] : cases) {
    clock.SetUtcNow(DateTime(2024, 6, 1, 9, 54, 59) + TimeSpan::FromSeconds(later));
    EXPECT_EQ(PibbTime::Time() - Clock::Now(), TimeSpan::FromSeconds(3 * 3600 + 10 * 60 + 10));
    EXPECT_EQ(PibbTime::TimeString(), shown);
  }
  DestroyNow(pibb->Object());
  EXPECT_EQ(PibbTime::Time(), Clock::Now());
}

TEST_F(SessionTest, TheHeartbeatReportsInputAndSetsTheClock) {
  // This clock stands still, so the last check can compare the server's time exactly.
  const ManualClock clock;
  Spawn<PibbTime>("PibbTime", context->Object());
  script->Answer<PlxHeartbeatSvc>()->currentServerTime = DateTime(2030, 1, 2);
  Wait(20);
  Tap();
  Wait(39);
  // About 59 seconds have passed, just short of the first heartbeat at around 60.
  EXPECT_TRUE(script->sent.IsEmpty());
  Wait(63);

  const auto beats = script->Sent<PlxHeartbeatSvc>();
  ASSERT_EQ(beats.Count(), 2);
  EXPECT_EQ(beats[0]->activity, 2);
  // The tap came at about second 20 and the beat at about 60, hence 40 seconds without input.
  EXPECT_NEAR(beats[0]->inactivityTime, 40, 1);
  EXPECT_EQ(beats[1]->activity, 0);
  EXPECT_EQ(PibbTime::Time(), DateTime(2030, 1, 2));
}

// Frames that take no time, which a journey runs while it waits for the network, count as no frames of input, so that
// the heartbeat reports the same however many of them ran.
TEST_F(SessionTest, TheHeartbeatCountsOnlyFramesThatTakeTime) {
  const ManualClock clock;
  script->Answer<PlxHeartbeatSvc>();
  Wait(20);
  Input::Post(input_event::KeyChanged{Key::A, true});
  // The key is down through 3 frames that take time and 15 that take none; counting those as well
  // would give 18.
  for (int frame = 0; frame < 3; ++frame) {
    World::Step(0.25f);
    for (int idle = 0; idle < 5; ++idle) World::Step(0);
  }
  Input::Post(input_event::KeyChanged{Key::A, false});
  RunFrames(2);
  Wait(40);

  const auto beats = script->Sent<PlxHeartbeatSvc>();
  ASSERT_EQ(beats.Count(), 1);
  EXPECT_EQ(beats[0]->activity, 3);
}

TEST_F(SessionTest, AnIdlePlayerIsAskedAndThenLoggedOutUnlessTheyAnswer) {
  script->Refuse<PlxHeartbeatSvc>(PlxAC::AUTH);
  Wait(62);
  // This tap answers the first question, so the next refusal asks again. No tap follows the second
  // question, and the refusal after it logs the player out.
  Tap();
  Wait(60);
  EXPECT_EQ(listener->heard, "asked asked ");
  Wait(61);
  EXPECT_EQ(listener->heard, "asked asked logout ");
}

TEST_F(SessionTest, AnExpiredSessionIsClosedAndReported) {
  Enter(kPark, 2);
  script->Refuse<PlxHeartbeatSvc>(PlxAC::SESSION);
  // Long enough for a second heartbeat, yet the end is reported once. The sync session on port 2
  // closes before the user session on port 1.
  Wait(130);
  EXPECT_EQ(listener->heard, "ended ");
  EXPECT_EQ(script->connections, "+1 +2 -2 -1 ");
}

TEST_F(SessionTest, TheSyncSessionChangesOnlyWithItsServer) {
  EXPECT_EQ(Enter(kPark, 2), std::nullopt);
  EXPECT_EQ(session->PreviousLocation(), PlxOID());
  EXPECT_EQ(Enter(kBeach, 2), std::nullopt);
  EXPECT_EQ(session->PreviousLocation(), kPark);
  EXPECT_EQ(Enter(kBeach, 2), std::nullopt);
  // Entering the place where the player already is sends no new location request, but it still
  // makes the current instance the previous location.
  EXPECT_EQ(session->PreviousLocation(), session->CurrentZoneInstanceId());
  EXPECT_EQ(script->Sent<PlxInitLocationSvc>().Count(), 2);
  EXPECT_EQ(script->Sent<PlxSyncLoginSvc>().Count(), 1);

  EXPECT_EQ(Enter(kPark, 3), std::nullopt);
  EXPECT_EQ(script->Sent<PlxSyncLogoutSvc>().Count(), 1);
  // A new port brings a logout, a close and a new connection, whereas the moves between park and
  // beach shared port 2 and one login.
  EXPECT_EQ(script->connections, "+1 +2 -2 +3 ");
}

TEST_F(SessionTest, AfterAFailureTheNextMoveSignsInAgain) {
  script->Refuse<PlxSyncLoginSvc>(1);
  EXPECT_EQ(Enter(kPark, 2), LocationError::SYNC_LOGIN_FAILED);
  // A connection whose login was refused is not taken as signed in: this move sends the login
  // again, which makes three with the one that succeeds.
  EXPECT_EQ(Enter(kPark, 2), LocationError::SYNC_LOGIN_FAILED);
  script->Answer<PlxSyncLoginSvc>();
  EXPECT_EQ(Enter(kBeach, 2), std::nullopt);
  EXPECT_EQ(script->Sent<PlxSyncLoginSvc>().Count(), 3);

  script->Refuse<PlxSyncLogoutSvc>(1);
  EXPECT_EQ(Enter(kPark, 3), LocationError::SYNC_LOGOUT_FAILED);
  EXPECT_FALSE(session->IsSyncServerOpen());
  // No sync session is open any more, so this move needs no logout and the refusal that is still
  // in force does not touch it.
  EXPECT_EQ(Enter(kBeach, 2), std::nullopt);
  EXPECT_TRUE(session->IsSyncServerOpen());
}

TEST_F(SessionTest, ASyncServerThatCannotBeReachedEndsTheMoveOnce) {
  ManualClock clock;
  script->refused = {2};
  AnswerLocation(kPark, 2);
  auto results = List<SessionManager::LocationResult>::Create();
  // Outcome runs just 20 frames and does not move the clock, so the callback is collected here
  // while the retries run out.
  session->EnterZone(kPark, {kNoOwner, [results](const auto& result) mutable { results.Add(result); }});
  // Every attempt fails, until the session gives up.
  for (int second = 0; second < 90; ++second) {
    clock.AdvanceSeconds(1);
    RunFrames(2);
  }
  ASSERT_EQ(results.Count(), 1) << script->connections;
  EXPECT_EQ(results[0].error, LocationError::SERVER_REFUSED_CONNECTION);
  EXPECT_FALSE(session->IsSyncServerOpen());
  EXPECT_TRUE(script->Sent<PlxSyncLoginSvc>().IsEmpty());

  script->refused.clear();
  EXPECT_EQ(Enter(kPark, 2), std::nullopt) << "The next move tries again";
  EXPECT_TRUE(session->IsSyncServerOpen());
}

TEST_F(SessionTest, ALostConnectionSignsInAgainBeforeAnythingElse) {
  ManualClock clock;
  ASSERT_EQ(Enter(kPark, 2), std::nullopt);
  script->Answer<PlxReLoginSvc>();
  script->Answer<PlxSyncReLoginSvc>();
  // Drops what the fixture and the move have recorded, so the checks below see the reconnection
  // alone.
  script->sent.Clear();
  script->connections.clear();

  script->cut = {1, 2};
  RunFrames(2);
  EXPECT_EQ(listener->heard, "lost ");
  clock.AdvanceSeconds(6);
  // The clock does not move on its own, so the frames below see this same instant and the token
  // can be compared to the tick.
  const int64_t reconnectedAt = Clock::UtcNow().Ticks();
  RunFrames(5);
  EXPECT_EQ(listener->heard, "lost restored ");
  // Both old connections are closed before the user server, and after it the sync server, is
  // opened again.
  EXPECT_EQ(script->connections, "-1 -2 +1 +2 ");

  // The two sign-ins and nothing else, so no other request went out ahead of them.
  ASSERT_EQ(script->sent.Count(), 2);
  const auto relogin = script->Sent<PlxReLoginSvc>().First();
  EXPECT_EQ(relogin->sessionId, kSessionId);
  EXPECT_EQ(relogin->originalConversationId, 77);
  EXPECT_EQ(Decrypt(relogin->loginName), "ada");
  EXPECT_EQ(Decrypt(relogin->token), std::to_string(reconnectedAt));
  const auto syncRelogin = script->Sent<PlxSyncReLoginSvc>().First();
  EXPECT_EQ(syncRelogin->uid, kAda);
  EXPECT_EQ(syncRelogin->token, "pass");
  EXPECT_EQ(syncRelogin->maxVisSize, SessionManager::kMaxVisibility);
}

TEST_F(SessionTest, OnlyAFirstAttemptThatFailsCountsAsNoConnection) {
  const auto failedConnections = [] {
    int count = 0;
    // ToString gives JSON text, so the string compared with it carries its own quotes.
    for (const Json& event : AnalyticsFile::Read())
      count += event["parameters"]["Type"].ToString() == R"("CouldNotConnect")";
    return count;
  };
  ManualClock clock;
  // The fixture's connection had already succeeded, so losing it is no failure to connect.
  script->cut = {1};
  RunFrames(2);
  EXPECT_EQ(listener->heard, "lost ");
  EXPECT_EQ(failedConnections(), 0);

  const auto other = Spawn<SessionContext>("Other");
  other->Object()->AddComponent<RootListener>();
  other->SessionMgr()->makeTransport = [script = script] { return New<ScriptedTransport>(script); };
  script->refused = {3};
  const auto server = New<Server>();
  server->url = "user";
  server->port = 3;
  other->ConnectToUserServer(server);
  RunFrames(2);
  // Six seconds were enough to reconnect in the test above, yet the count must stay at 1 here.
  clock.AdvanceSeconds(6);
  RunFrames(2);
  EXPECT_EQ(failedConnections(), 1) << script->connections;
}

TEST_F(SessionTest, BeforeLoginAReconnectionNeedsNoSignIn) {
  ManualClock clock;
  // With the login status cleared there is nobody to sign in again, so the restored connection is
  // used as it is.
  session->SetSessionStatus(Ref<PlxLoginSvc::PlxResponse>());
  script->cut = {1};
  RunFrames(2);
  clock.AdvanceSeconds(6);
  RunFrames(3);
  EXPECT_EQ(listener->heard, "lost restored ");
  EXPECT_TRUE(script->sent.IsEmpty());
}

TEST_F(SessionTest, QuittingAtHomeSavesThePetsPlaceBeforeTheSessionsClose) {
  ASSERT_EQ(EnterHome(), std::nullopt);
  ASSERT_TRUE(session->IAmHome());
  // The object bears the player's id as its name here and in the next test, so the place of
  // quitting is what makes the difference between them.
  Spawn<PositionKeeper>(kAda.ToString());
  script->connections.clear();
  World::Quit();
  EXPECT_EQ(script->Sent<PlxUpdatePlayerAvatarSvc>().Count(), 1);
  EXPECT_EQ(script->connections, "-2 -1 ");
}

TEST_F(SessionTest, QuittingElsewhereOnlyClosesTheSessions) {
  ASSERT_EQ(Enter(kPark, 2), std::nullopt);
  Spawn<PositionKeeper>(kAda.ToString());
  script->connections.clear();
  World::Quit();
  EXPECT_TRUE(script->Sent<PlxUpdatePlayerAvatarSvc>().IsEmpty());
  EXPECT_EQ(script->connections, "-2 -1 ");
}

TEST_F(SessionTest, EnteringABuildingTellsWhyItFailed) {
  Enter(kPark, 2);
  // The result code is NO_DEST both times; the application code 551 is what tells an invalid
  // position from a place that cannot be reached.
  script->Refuse<PlxEnterBuildingSvc>(551, PlxResultCode::NO_DEST);
  EXPECT_EQ(EnterShop(), LocationError::INVALID_POSITION);
  script->Refuse<PlxEnterBuildingSvc>(0, PlxResultCode::NO_DEST);
  EXPECT_EQ(EnterShop(), LocationError::CANNOT_REACH_LOCATION);
  // A failed entry leaves the shop pending, and the success at the end clears it.
  EXPECT_EQ(session->PendingLocation(), kShop);
  const auto answer = script->Answer<PlxEnterBuildingSvc>();
  EXPECT_EQ(EnterShop(), LocationError::NO_HANDLE);
  // Changes the body that the script already holds. Without a building id the same answer counted
  // as a failure, though the server had refused nothing.
  answer->buildingID = kShop;
  EXPECT_EQ(EnterShop(), std::nullopt);
  EXPECT_EQ(session->CurrentLocation(), kShop);
  EXPECT_EQ(session->PendingLocation(), PlxOID());
}

TEST_F(SessionTest, NobodyWaitsForASessionThatIsGone) {
  const auto authentication = context->GetService<AuthenticationServices>();
  const auto unanswered = authentication->Heartbeat(0, 0);
  // Lets the heartbeat go out. It has no scripted reply, so its promise is still open when the
  // session closes.
  RunFrames(3);
  session->CloseUserServerSession();

  // These three start after the close and are checked after the two moves, whose 40 frames give
  // them time to settle. Some resolve and some reject, but none may stay pending.
  const auto visibility = session->SetMaxVisibility(5);
  const auto syncLogout = session->SyncLogout();
  const auto logout = authentication->Logout();
  EXPECT_EQ(Enter(kPark, 2), LocationError::INIT_LOCATION_FAILED);
  EXPECT_EQ(EnterShop(), LocationError::DEFAULT_LOCATION_ERROR);
  EXPECT_TRUE(unanswered.IsRejected());
  EXPECT_TRUE(visibility.IsResolved());
  EXPECT_TRUE(syncLogout.IsRejected());
  EXPECT_TRUE(logout.IsResolved());
}

TEST_F(SessionTest, ABurstOfPushesIsSpreadOverFrames) {
  ManualClock clock;
  int delivered = 0;
  context->Subscribe(PlxChatNotify::kChannel, {context, [&] {
                                                 ++delivered;
                                                 clock.AdvanceSeconds(0.01);
                                               }});
  for (int count = 0; count < 10; ++count) session->QueueNotify(New<PlxChatNotify>());
  session->UpdateSession();
  // A delivery costs 10 ms on the manual clock. The pass still goes on after 30 ms and stops at
  // 40, which leaves six of the ten pushes waiting.
  EXPECT_EQ(delivered, 4);
}

TEST_F(SessionTest, LoggingOutTakesDownWhatIsUnderTheRootBeforeTheBusIsEmptied) {
  Spawn<ListUnderRoot>("Tutorials", context->Object());
  Spawn<ListUnderRoot>("TimedEvents", context->Object());
  Enter(kPark, 2);
  std::vector<std::string> complaints;
  // Collects warnings and worse while the root is torn down, so a complaint about a listener that
  // is removed too late would fail the test.
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning) complaints.emplace_back(line);
  });

  DestroyNow(context->Object());

  EXPECT_EQ(complaints, std::vector<std::string>{});
  EXPECT_EQ(NotificationServiceInternal::ListenerCount("PreloadScreenCompleted"), 0);
  EXPECT_FALSE(BaseController::GetSessionContext());
}

}  // namespace
}  // namespace pelluna
