/*
 * Runs the connections to the user server and the sync server, and keeps the login's answer for
 * the rest of the client. OpenSession sets up both connections, and its handlers tell them apart
 * by comparing the session with userSession before raising the matching event. Outgoing calls find
 * their connection through SessionOf. UpdateSession has to be called regularly, because it drives
 * both sessions and then posts the queued pushes within a time budget. On a reconnect,
 * SupplyReLogin builds the message that signs in again from the stored login and sync details.
 */
#include "client/session/SessionManager.h"

#include <utility>

#include "client/session/settings/STTSettings.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "engine/platform/Device.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxParentAccount.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "protocol/session/PlxSession.h"
#include "protocol/transport/PlxWebSocket.h"

namespace pelluna {
namespace {

// About 33.3 ms, a thirtieth of a second. It limits the posting of pushes alone, as the clock
// starts after both sessions have been updated.
constexpr double kPushBudgetMilliseconds = 1000.0 / 30;

template <class Svc, class... Fields>
Ref<PlxRequestMessage> MessageOf(const Fields&... fields) {
  return New<PlxRequestMessage>(Svc::kClass, Svc::kType, New<typename Svc::PlxRequest>(fields...));
}

/// Forgets the session too.
void Close(Ref<PlxSession>& slot) {
  // The slot is emptied before Close runs, so code called from there no longer finds this session
  // in it. The local reference keeps the session alive until Close returns, and an empty slot is
  // left as it is.
  if (const auto session = std::exchange(slot, nullptr)) session->Close();
}

}  // namespace

PELLUNA_COMPONENT(SessionManager);

Ref<PlxPlayer> SessionManager::Player() const { return loginResponse ? loginResponse->player : nullptr; }

Ref<PlxPlayerInfoTO> SessionManager::PlayerInfoTO() const {
  return loginResponse ? loginResponse->playerInfoTO : nullptr;
}

void SessionManager::SetSessionStatus(Ref<PlxLoginSvcResponse> response) { loginResponse = std::move(response); }

// Replaces only the player info inside the login's answer, so an answer must have been set first.
void SessionManager::SetSessionStatus(Ref<PlxPlayerInfoTO> playerInfo) {
  loginResponse->playerInfoTO = std::move(playerInfo);
}

String SessionManager::AssetDeliveryURL() const {
  return loginResponse ? loginResponse->assetDeliveryURL : assetDeliveryUrl;
}

std::optional<DateTime> SessionManager::LoginServerTime() const { return loginResponse->currentServerTime; }

bool SessionManager::IsChatAllowed() const { return PlayerInfoTO()->chatAllowed && !IsChatBlockedByParent(); }

bool SessionManager::IsChatBlockedByParent() const { return PlayerInfoTO()->chatBlockedParent; }

String SessionManager::Username() const { return PlayerInfoTO()->playerName; }

void SessionManager::SetUsername(String name) { PlayerInfoTO()->playerName = std::move(name); }

// The greeting is kept in the nickname field of the player info; there is no separate copy.
String SessionManager::Greeting() const { return PlayerInfoTO()->nickname; }

void SessionManager::SetGreeting(String greeting) { PlayerInfoTO()->nickname = std::move(greeting); }

String SessionManager::GetWorldName() const { return PlayerInfoTO()->worldName; }

void SessionManager::SetWorldName(String name) { PlayerInfoTO()->worldName = std::move(name); }

int SessionManager::GetWorldNameSequence() const { return PlayerInfoTO()->worldNameSequence; }

// The expiry is written into the tier object itself, so every holder of that tier sees it. Without
// a tier the expiry is dropped.
void SessionManager::SetCurrentTier(const Ref<PlxTier>& tier, std::optional<DateTime> expiry) {
  currentTier = tier;
  if (tier) tier->currentTierExpiry = expiry;
}

// The settings are kept even when they leave the feature off. The flag is worked out here once, so
// a later change inside the settings object has no effect on it until they are set again.
void SessionManager::SetSTTSettings(const Ref<STTSettings>& settings) {
  sttSettings = settings;
  sttEnabled = GetSettings(settings);
}

// Missing settings mean off, and a lock wins over the list of platforms.
bool SessionManager::GetSettings(const Ref<PlatformSettings>& settings) {
  Log::Info("Platform ={}", Device::PlatformName());
  return settings && !settings->locked && settings->supportedPlatforms.Contains(Device::PlatformName());
}

Promise<> SessionManager::CreateUserServerSession(const String& host, int port) {
  return OpenSession(userSession, host, port);
}

// The slot is userSession or syncSession itself, taken by reference. A session already in it is
// closed first, so each server has one at most.
Promise<> SessionManager::OpenSession(Ref<PlxSession>& slot, const String& host, int port) {
  Close(slot);
  const Ref<PlxITransport> transport = makeTransport        ? makeTransport()
                                       : makeEveryTransport ? makeEveryTransport()
                                                            : Ref<PlxITransport>(New<PlxWebSocket>());
  const auto session = New<PlxSession>(host, port, transport, New<PlxBitProtocolCodec>(New<ZqMessageFactory>()), this);
  // Has to happen before Open: the handlers recognise the user session by this slot, and one that
  // was not yet stored would be taken for the sync session.
  slot = session;

  // Only the session holds the deferred, so the promise is rejected if the session ends unopened.
  const Deferred<> opened;
  session->ConnectionOpen.Add(this, [opened] { opened.Resolve(); });
  session->ConnectionRestored.Add(this, [opened] { opened.Resolve(); });  // When the first attempt has failed.
  session->Disconnected.Add(this, &SessionManager::SessionDisconnectedHandler);
  session->ConnectionLost.Add(this, &SessionManager::SessionConnectionLostHandler);
  session->ConnectionRestored.Add(this, &SessionManager::SessionConnectionRestoredHandler);
  session->ReconnectMessageHandler.Add(this, &SessionManager::SupplyReLogin);
  if (session->Open(host, port).status == ConnectionResultStatus::FailedToConnect) {
    Log::Error("Cannot connect to {}:{}", host, port);
    // An attempt that fails at once takes the same path as a session that gives up later: the
    // event is raised and the slot is emptied.
    SessionDisconnectedHandler(session);
  } else {
    // Gives the session its first turn now, not at the next UpdateSession.
    session->Update();
  }
  return opened.GetPromise();
}

void SessionManager::CloseUserServerSession() {
  CloseSyncServerSession();
  Close(userSession);
}

void SessionManager::CloseSyncServerSession() {
  // Forgets the address, token and sign-in together, so that SupplyReLogin offers nothing for the
  // old server and the next journey joins afresh even at the same address.
  syncServer = {};
  Close(syncSession);
}

bool SessionManager::IsUserServerOpen() const { return userSession && userSession->IsOpen(); }

bool SessionManager::IsSyncServerOpen() const { return syncSession && syncSession->IsOpen(); }

void SessionManager::SessionDisconnectedHandler(Ref<PlxSession> session) {
  // A handler may put a new session in the old one's place.
  if (session == userSession) {
    OnUserServerDisconnected.Raise(session);
    // If a listener has just reconnected, userSession holds the new session, the comparison fails
    // and the new connection stays open.
    if (session == userSession) Close(userSession);
  } else {
    OnSyncServerDisconnected.Raise();
    if (session == syncSession) CloseSyncServerSession();
  }
}

// The slot is kept here, unlike after a disconnection, because the session is still trying and
// SupplyReLogin must recognise it when it returns.
void SessionManager::SessionConnectionLostHandler(Ref<PlxSession> session) {
  if (session == userSession) {
    OnUserServerConnectionLost.Raise(session);
  } else {
    OnSyncServerConnectionLost.Raise();
  }
}

void SessionManager::SessionConnectionRestoredHandler(Ref<PlxSession> session) {
  (session == userSession ? OnUserServerConnectionRestored : OnSyncServerConnectionRestored).Raise();
}

// Leaves the message untouched when there is nothing to sign in with: before login, or on a sync
// session whose own login has not finished.
void SessionManager::SupplyReLogin(Ref<PlxSession> session, Ref<PlxRequestMessage>* message) {
  if (!loginResponse) return;
  if (session == userSession) {
    // Made from the time of the attempt, so a later reconnect sends a different token.
    const auto token = PlxEncryptedString::Create(std::to_string(Clock::UtcNow().Ticks()));
    *message = MessageOf<PlxReLoginSvc>(loginResponse->sessionID, loginResponse->conversationID,
                                        PlxEncryptedString::Create(Username()), token);
  } else if (syncServer.isSignedIn) {
    *message = MessageOf<PlxSyncReLoginSvc>(Player()->oid, syncServer.token, kMaxVisibility);
  }
}

// A known class without a session gives none, which callers must check; an unknown class throws.
Ref<PlxSession> SessionManager::SessionOf(ServiceClass serviceClass) const {
  if (serviceClass == ServiceClass::UserServer) return userSession;
  if (serviceClass == ServiceClass::SyncServer) return syncSession;
  throw NotImplementedError("No server takes calls of class {}", static_cast<int>(serviceClass));
}

void SessionManager::ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                                 const PlxSession::CallResponseHandler& handler,
                                 const PlxSession::CallErrorHandler& errorHandler, const ViewContext& viewContext) {
  if (const auto session = SessionOf(serviceClass))
    session->SendMessage(serviceClass, messageType, request, handler, errorHandler, viewContext);
}

// Without a session the message is dropped, and as it has no handlers the caller is not told.
void SessionManager::NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) {
  if (const auto session = SessionOf(serviceClass)) session->SendMessage(request);
}

// Each session is held by a local reference, since a handler may close it and empty the slot
// during its own update. syncSession is read only after the first update, so one that was closed
// there is skipped.
void SessionManager::UpdateSession() {
  if (const auto session = userSession) Guarded("the user session", [&] { session->Update(); });
  if (const auto session = syncSession) Guarded("the sync session", [&] { session->Update(); });
  HandleNotifyQueue();
}

void SessionManager::HandleNotifyQueue() {
  const TimeSpan start = Clock::Monotonic();
  // The time is checked before each push, so one that has begun always runs to its end. If each
  // takes 20 ms, the checks at 0 and 20 ms pass and the one at 40 ms stops: two are posted and the
  // others wait, in order, for the next call.
  while (!clientNotifyQueue.empty() && (Clock::Monotonic() - start).TotalMilliseconds() < kPushBudgetMilliseconds) {
    const Ref<PlxClientNotify> push = std::move(clientNotifyQueue.front());
    // Removed before it is posted, so a listener that throws does not cause the same push to be
    // posted again.
    clientNotifyQueue.pop_front();
    NotificationService<Ref<PlxClientNotify>>::Notify(push->Channel(), push);
  }
}

void SessionManager::OnDestroy() {
  // Calls that are under way hold this manager, and so would keep the connections for ever.
  CloseUserServerSession();
  // Held locally because the login's answer is released first. While the player is cleaned up,
  // Player() already returns none.
  const auto player = Player();
  loginResponse = nullptr;
  if (player) player->Cleanup();
}

}  // namespace pelluna
