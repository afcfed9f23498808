/*
 * Runs a session from its root object: makes the session manager, connects it, drives it from
 * Update and closes it at the end. Update also notes input and sends a heartbeat when one is due.
 * The heartbeat's answer goes down to the clock, and a refusal leads to the inactivity question, a
 * logout or the end of the session. Services, listeners and the bus are released in a fixed order,
 * and what is shared is left alone once another context has become the root.
 */
#include "client/session/SessionContext.h"

#include <utility>

#include "client/session/AnalyticsUtility.h"
#include "client/session/AuthenticationServices.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Failure.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxSession.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {
namespace {

constexpr float kHeartbeatSeconds = 60;
/// From the inactivity question to the earliest logout.
constexpr float kLogoutSeconds = 60;
/// A session writes one message an update.
constexpr int kUpdatesBeforeQuitting = 100;

}  // namespace

PELLUNA_COMPONENT(SessionContext);

void SessionContext::OnCreate() {
  Time::SetTargetFrameRate(60);
  SetSessionRoot(this);
  sessionMgr = Object()->AddComponent<SessionManager>();
  // From here on the calls of all services go through this manager, so it must exist first.
  ServiceManager::SetSession(sessionMgr, this);
  // Both start at the present, so the first heartbeat is due 60 seconds after creation and counts
  // no idle time from before.
  lastRefresh = lastInputActivity = Time::Unscaled();

  sessionMgr->OnUserServerConnectionLost.Add(this, &SessionContext::OnUserServerConnectionLost);
  sessionMgr->OnUserServerConnectionRestored.Add(this, [this] { Object()->SendRequired("ConnectionRestored"); });
  sessionMgr->OnUserServerDisconnected.Add(this, [this] { Object()->SendRequired("SystemMessage"); });
}

void SessionContext::SetIsDockHidden(bool hidden) {
  // Listeners hear of changes only, not of a repeated value.
  if (isDockHidden == hidden) return;
  isDockHidden = hidden;
  OnDockDisplayChanged.Raise(hidden);
}

Promise<Weak<SessionManager>> SessionContext::ConnectToUserServer(Ref<Server> server) {
  connectionInfo = server;
  // A server without a modulus leaves the present key configuration as it is.
  if (!server->keyModulus.IsEmpty()) PlxTextUtils::Configure(server->keyModulus, server->keyExponent, server->keyId);
  // Address and port go together: with an empty address the server's own port is ignored too.
  const bool hasAddress = !server->url.IsEmpty();
  co_await sessionMgr->CreateUserServerSession(hasAddress ? server->url : Server::kDefaultHost,
                                               hasAddress ? server->port : Server::kDefaultPort);
  co_return sessionMgr;
}

void SessionContext::OnUserServerConnectionLost(Ref<PlxSession> session) {
  Object()->SendRequired("ConnectionLost");
  // Only a connection lost while still opening counts as a failure to connect. A later loss just
  // sends the message above.
  if (session->State() == PlxSession::ConnectionState::Opening) AnalyticsUtility::GenericError("CouldNotConnect", 0);
}

void SessionContext::Update() {
  if (sessionMgr) sessionMgr->UpdateSession();
  // Measured from the last sending, not from its answer, so a slow answer does not lead to a
  // heartbeat each frame.
  if (sessionMgr && sessionMgr->IsUserServerOpen() && Time::Unscaled() - lastRefresh > kHeartbeatSeconds)
    SendHeartbeat();
  // Counts frames with something held, not presses: a key held through 30 counted frames adds 30
  // to clicks.
  if (Input::AnyHeld()) {
    lastInputActivity = Time::Unscaled();
    // Input withdraws the question, so the next inactivity refusal asks again instead of logging
    // out.
    inactivityQuestionTime.reset();
    // A frame that takes no time, as a journey runs while it waits for the network, is no frame of input.
    if (std::exchange(lastFrameCounted, Time::FrameCount()) != Time::FrameCount()) ++clicks;
  }
}

void SessionContext::SendHeartbeat() {
  // Set before the service is looked up, so that without one the next try waits a full interval
  // too.
  lastRefresh = Time::Unscaled();
  const auto authentication = GetService<AuthenticationServices>();
  if (!authentication) return;
  // Idle time is cut to whole seconds: input at 100.0 and a heartbeat at 145.7 report 45. The
  // click count starts again after an answer or a refusal alike.
  authentication->Heartbeat(static_cast<int64_t>(lastRefresh - lastInputActivity), clicks)
      .Done(this, [this](DateTime serverTime) { Object()->SendDown("UpdateFromHeartBeat", serverTime); })
      .Fail(this, &SessionContext::OnHeartbeatRefused)
      .Finally(this, [this] { clicks = 0; });
}

void SessionContext::OnHeartbeatRefused(const Reason& reason) {
  if (reason.IsCode(PlxAC::AUTH)) return OnInactive();
  // Other codes are passed over, and the next heartbeat simply tries again. A session no longer
  // signed in needs no second ending.
  if (!reason.IsCode(PlxAC::SESSION) || !sessionMgr->IsAuthenticated()) return;
  // A session that is closed reports nothing itself.
  sessionMgr->CloseUserServerSession();
  Object()->SendRequired("SystemMessage");
}

// Runs only on refused heartbeats, so the logout waits for one that comes late enough. With the
// question asked at 300, a refusal at 359 does nothing and one at 361 sends the logout.
void SessionContext::OnInactive() {
  if (!inactivityQuestionTime) {
    inactivityQuestionTime = Time::Unscaled();
    Object()->SendRequired("ProcessInactivityTimeout");
  } else if (Time::Unscaled() - *inactivityQuestionTime >= kLogoutSeconds) {
    Object()->SendUpRequired("Logout");
  }
}

void SessionContext::OnQuit() {
  if (!sessionMgr) return;
  // The position is saved only when the player is at home and their object, named by the player's
  // id, is in the scene.
  if (const auto player = sessionMgr->IAmHome() ? SceneObject::Find(sessionMgr->Player()->oid.ToString()) : nullptr) {
    player->SendRequired("SaveCurrentAvatarPosition");
    // Drives the session by hand, so that the saved position is written before the session closes
    // below.
    for (int update = 0; update < kUpdatesBeforeQuitting; ++update) sessionMgr->UpdateSession();
  }
  sessionMgr->CloseUserServerSession();
}

void SessionContext::OnDestroy() {
  // What lives under the root (the quest lists, the clock) goes first, while its services and the bus are there.
  if (Object()->IsBeingDestroyed()) Object()->DestroyChildrenNow();
  Cleanup();
  if (!IsReplaced()) SetSessionRoot(nullptr);
  sessionMgr = nullptr;
}

// No root at all counts as not replaced, so the last context still clears the bus.
bool SessionContext::IsReplaced() const { return SessionRoot() && SessionRoot().Object() != this; }

// Each service cleans up before any is let go, and the bus goes last because the earlier steps
// take listeners off it.
void SessionContext::Cleanup() {
  for (const auto& services : {singletonComponents.Values(), instanceComponents.Values()}) {
    for (const auto& service : services) Guarded("a service's cleanup", [&] { service->Cleanup(); });
  }
  singletonComponents.Clear();
  instanceComponents.Clear();
  singletonEvents.Clear();
  // The player's collections take their listeners off the bus while it still has them.
  if (sessionMgr && sessionMgr->Player()) sessionMgr->Player()->Cleanup();
  if (!IsReplaced()) NotificationServiceInternal::Cleanup();
}

void SessionContext::Subscribe(const String& subscriptionType, const ServiceManager::PushListener& callback) {
  if (sessionMgr) NotificationService<Ref<PlxClientNotify>>::AddListener(subscriptionType, callback);
}

void SessionContext::UnSubscribe(const String& subscriptionType, const ServiceManager::PushListener& callback) {
  if (sessionMgr) NotificationService<Ref<PlxClientNotify>>::RemoveListener(subscriptionType, callback);
}

// Needs the session manager, whereas Subscribe and UnSubscribe do nothing without it.
void SessionContext::ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                                 const PlxSession::CallResponseHandler& handler,
                                 const PlxSession::CallErrorHandler& errorHandler, const ViewContext& viewContext) {
  sessionMgr->ServiceCall(messageType, serviceClass, request, handler, errorHandler, viewContext);
}

void SessionContext::NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) {
  sessionMgr->NotificationCall(serviceClass, request);
}

}  // namespace pelluna
