/*
 * Plays one player against a sandbox that does its work only when polled, so waiting for an answer
 * here means driving the sandbox as well. Ask is the centre: it picks the connection by service
 * class, sends the request, and polls until the message with the same request id comes back,
 * laying aside in `pushes` what it meets on the way. LinkTo opens the user and sync connections on
 * first use. SignIn has to come before Enter and MoveTo, which send the ids it stores, and Enter
 * before MoveTo, since it logs in to the sync server.
 */
#include "sandbox/ScriptedPlayer.h"

#include <chrono>
#include <thread>

#include "core/time/Clock.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/world/sync/PlxMoveNotify.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserMaxVisibleSvc.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "protocol/session/PlxMessage.h"
#include "protocol/session/PlxRequestMessage.h"

namespace pelluna::sandbox {

struct ScriptedPlayer::Link {
  // The proof holds the current time and is good for ten minutes, so it is made anew for each
  // connection.
  explicit Link(const Sandbox& sandbox) : socket("127.0.0.1", sandbox.Port(), "/" + sandbox.ConnectionProof()) {}

  WebSocket socket;
  // Kept as long as the connection, so that the start of a frame waits here for its rest.
  FrameDecoder frames;
};

namespace {

/// Real time, since the clock of a journey stands still meanwhile.
template <class Condition>
void PollUntil(Sandbox& sandbox, WebSocket& socket, Condition isMet) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The condition is tested before the ending, so an answer that came just before the connection
  // closed still counts.
  for (sandbox.Poll(); !isMet(); sandbox.Poll()) {
    if (socket.TakeEnding() || std::chrono::steady_clock::now() > deadline) throw IoError("The sandbox did not answer");
    // Kept short because the condition may come true at the client's end, which does not wake the
    // sandbox's wait.
    sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
  }
}

/// Waits, in real time and for a while at most, until what the socket has sent has reached the sandbox's end of it.
/// The sandbox reads in its polls, which go by its clock: a call that has not yet arrived when a test has moved that
/// clock on by hours would find its connection taken for one that fell silent.
void AwaitArrival(const Sandbox& sandbox, const WebSocket& socket) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const Sandbox::Sent& sent : sandbox.SentToPeers()) {
      // The peer's port in the sandbox's list is this socket's local port. With 3 messages sent
      // and 2 arrived, the wait goes on.
      if (sent.peerPort == socket.LocalPort() && sent.arrived >= socket.MessagesSent()) return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

Ref<PlxQth> Upright() {
  const auto orientation = New<PlxQth>();
  orientation->w = 1;
  return orientation;
}

/// Half a turn about the vertical: the cameras of places look along +z, so one who has just come in faces them.
Ref<PlxQth> TowardsTheCameras() {
  const auto orientation = New<PlxQth>();
  // A turn by an angle a about y has y = sin(a/2) and w = cos(a/2): for 180 degrees 1 and 0, so
  // only y is set.
  orientation->y = 1;
  return orientation;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Sandbox& sandbox) : sandbox(sandbox), codec(New<ZqMessageFactory>()) {}

// Defined here because the unique_ptrs can destroy a Link only where its type is complete.
ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::SignIn(const std::string& userName, const std::string& password) {
  const auto answer =
      Call<PlxLoginSvc>(Encrypt(userName), Encrypt(password), 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
  id = answer->player->oid;
  pet = answer->player->activePlayerAvatar ? answer->player->activePlayerAvatar->oid : PlxOID();
}

void ScriptedPlayer::Enter(PlxOID place, Ref<PlxPosition> at) {
  // The order matters: this answer brings the token for the sync login, and tells whether the
  // place is a home or a zone.
  const auto location = Call<PlxInitLocationSvc>(place, List<PlxOID>{pet});
  Call<PlxSyncLoginSvc>(id, location->syncServerToken, 35);
  // A home is its own instance and is entered at its default property; a zone is entered at the
  // instance that the server chose, which then stands for the building too.
  const PlxOID instance = location->home ? place : location->zoneInstance->oid;
  const PlxOID building = location->home ? location->home->defaultPlayerMazeID : instance;
  Call<PlxEnterBuildingSvc>(instance, building, List<PlxOID>{pet}, List<Ref<PlxPosition>>{at ? at : New<PlxPosition>()},
                            List<Ref<PlxQth>>{TowardsTheCameras()}, nullptr);
}

void ScriptedPlayer::MoveTo(Ref<PlxPosition> at) {
  Tell(New<PlxMoveNotify>(at, Upright(), 0, id, nullptr, pet, false));
}

Ref<PlxService::PlxResponse> ScriptedPlayer::Ask(const Ref<PlxRequestMessage>& request) {
  Link& link = LinkTo(request->Header().svcClass);
  link.socket.Send(codec.EncodeFrame(*request));
  AwaitArrival(sandbox, link.socket);
  // Only calls to the user server count, since that is the connection KeepAlive keeps from falling
  // silent.
  if (request->Header().svcClass == ServiceClass::UserServer) lastCall = Clock::Monotonic();
  Ref<PlxMessage> answer;
  PollUntil(sandbox, link.socket, [&] {
    while (const std::optional<Bytes> bytes = link.socket.TakeMessage()) link.frames.Append(*bytes);
    // Reads on after the answer is found, so that pushes in the same bytes are kept. An answer to
    // another request, such as KeepAlive's heartbeat, is passed over.
    while (const std::optional<ByteView> payload = link.frames.Next(codec)) {
      const Ref<PlxMessage> message = codec.ReadMessage(*payload);
      if (message.Is<PlxNotifyMsg>()) pushes.Add(message.As<PlxNotifyMsg>());
      if (message->RequestId() == request->RequestId()) answer = message;
    }
    return answer != nullptr;
  });
  if (answer->ResultCode() != 0) throw Refusal(answer->AppCode());
  return answer.As<PlxResponseMessage>()->Body();
}

void ScriptedPlayer::KeepAlive() {
  constexpr TimeSpan kQuiet = TimeSpan::FromMinutes(1);
  if (!user || !id || Clock::Monotonic() - lastCall < kQuiet) return;
  // Set by hand because this request does not go through Ask. After a call at 0:00, KeepAlive does
  // nothing at 0:59, sends at 1:00, and is then quiet until 2:00.
  lastCall = Clock::Monotonic();
  const auto heartbeat =
      New<PlxRequestMessage>(PlxHeartbeatSvc::kClass, PlxHeartbeatSvc::kType, New<PlxHeartbeatSvc::PlxRequest>());
  user->socket.Send(codec.EncodeFrame(*heartbeat));
}

void ScriptedPlayer::Tell(const Ref<PlxNotifyMsg>& message) {
  LinkTo(ServiceClass::SyncServer).socket.Send(codec.EncodeFrame(*message));
  CatchUp(ServiceClass::SyncServer);
}

Ref<PlxEncryptedString> ScriptedPlayer::Encrypt(std::string_view text) const {
  const auto encrypted = New<PlxEncryptedString>();
  encrypted->text = sandbox.Key().Encrypt(Bytes(text.begin(), text.end()));
  return encrypted;
}

ScriptedPlayer::Link& ScriptedPlayer::LinkTo(ServiceClass server) {
  std::unique_ptr<Link>& link = server == ServiceClass::SyncServer ? sync : user;
  if (!link) {
    link = std::make_unique<Link>(sandbox);
    // The sandbox accepts connections as it polls, so the handshake can finish only if it is
    // polled meanwhile.
    PollUntil(sandbox, link->socket, [&] { return link->socket.IsOpen(); });
  }
  return *link;
}

List<Ref<PlxNotifyMsg>> ScriptedPlayer::TakePushes(int type) {
  // Asks only on connections that are already open, as CatchUp would otherwise open one. Pushes of
  // other types stay in `pushes` for a later call.
  if (user) CatchUp(ServiceClass::UserServer);
  if (sync) CatchUp(ServiceClass::SyncServer);
  const auto isWanted = [type](const Ref<PlxNotifyMsg>& push) { return push->Header().msgType == type; };
  const List<Ref<PlxNotifyMsg>> taken = pushes.Where(isWanted);
  pushes.RemoveAll(isWanted);
  return taken;
}

// A connection keeps its order, so any answer shows that all before it has arrived.
void ScriptedPlayer::CatchUp(ServiceClass server) {
  // A refusal is an answer as well and proves the same, so it is ignored; a lost connection still
  // throws.
  try {
    if (server == ServiceClass::UserServer) Call<PlxHeartbeatSvc>();
    if (server == ServiceClass::SyncServer) Call<PlxUpdateUserMaxVisibleSvc>(id, 35);
  } catch (const Refusal&) {
  }
}

}  // namespace pelluna::sandbox
