/*
 * Carries the calls of the services to one shared session manager and ties the services to the bus
 * of pushes. Send wraps the answer handler, chooses an error handler and passes the caller's
 * deferred along as the view context, which is how a refusal finds the promise to reject. The
 * manager and the context are weak handles common to all services, and SetSession must have run
 * before a call can go out. Channels taken through ListenTo are remembered per service until
 * Cleanup, which also stops repeated asking.
 */
#include "client/session/ServiceManager.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "client/services/reference/CMSServices.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/PlxSession.h"
#include "protocol/session/SessionHandlers.h"
#include "protocol/session/ViewContext.h"

namespace pelluna {
namespace {

using PushBus = NotificationService<Ref<PlxClientNotify>>;

Weak<SessionManager> sessionManager;
Weak<SessionContext> sessionContext;

// Five askings have four waits between them: 2 + 4 + 8 + 16 = 30 seconds.
constexpr int kMostAskings = 5;
constexpr float kFirstWaitSeconds = 2;

}  // namespace

void ServiceManager::SetSession(Weak<SessionManager> manager, Weak<SessionContext> context) {
  sessionManager = manager;
  sessionContext = context;
}

const Weak<SessionManager>& ServiceManager::GetSession() { return sessionManager; }

const Weak<SessionContext>& ServiceManager::GetSessionContext() { return sessionContext; }

// The header spells the handler type out from forward declarations. This stops the build if it
// drifts from the session's own type.
static_assert(std::is_same_v<ServiceManager::RefusalHandler, SessionErrorHandler>);

void ServiceManager::Send(ServiceClass server, int messageType, Ref<PlxServiceRequest> body,
                          CallbackDelegate<Ref<PlxServiceResponse>> onAnswer, const RefusalHandler* onError,
                          const DeferredBase& caller) {
  const auto answered = [onAnswer](const auto&, const Ref<PlxResponseMessage>& message, const auto&, const auto&) {
    onAnswer(message->Body());
  };
  // Without a handler the virtual ErrorHandler is used, so a subclass that overrides it takes
  // part. A given handler is copied, since callers such as CallWith may pass a temporary.
  const SessionErrorHandler refused = onError ? *onError : SessionErrorHandler(this, &ServiceManager::ErrorHandler);
  // Whatever drops the call drops its deferred, which rejects the caller on the next frame.
  if (sessionManager) sessionManager->ServiceCall(messageType, server, body, {this, answered}, refused, caller);
}

// Static, because Ask passes the handler on by address.
const ServiceManager::RefusalHandler& ServiceManager::QuietRefusal() {
  static const RefusalHandler quietly(&RejectQuietly);
  return quietly;
}

Ref<PlxServiceRequest> ServiceManager::BodyOf(const Ref<PlxClientNotify>& push) { return push->Body(); }

void ServiceManager::ListenTo(std::string channel, const PushListener& listener) {
  if (Remember(channel)) NotificationService<Ref<PlxClientNotify>>::AddListener(channel, listener);
}

void ServiceManager::NotificationCall(const Ref<PlxRequestMessage>& message) {
  if (sessionManager) sessionManager->NotificationCall(message->Header().svcClass, message);
}

void ServiceManager::ErrorHandler(Ref<PlxSession> session, Ref<PlxErrorMessage> error, Ref<PlxRequestMessage>,
                                  ViewContext context) {
  Log::Info("Error:  RC =  {} AC = {} SVC : {}", error->ResultCode(), error->AppCode(), error->Header().msgType);
  // Comes before the disconnect below, so the caller is rejected with the code of the refusal
  // itself.
  if (context.deferred) context.deferred.Reject(error->AppCode());
  if (error->AppCode() == PlxAC::SESSION) session->DoDisconnect();
}

void ServiceManager::RejectQuietly(Ref<PlxSession>, Ref<PlxErrorMessage>, Ref<PlxRequestMessage>, ViewContext context) {
  context.deferred.Reject();
}

// True only the first time a channel is named, so that a repeated ListenTo adds no second listener
// and each push is handled once.
bool ServiceManager::Remember(const std::string& channel) {
  if (std::find(listenedChannels.begin(), listenedChannels.end(), channel) != listenedChannels.end()) return false;
  listenedChannels.push_back(channel);
  return true;
}

void ServiceManager::Cleanup() {
  // Tells any MayAskAgain that is waiting that the service has been let go, since it compares this
  // count with the one at its start.
  ++cleanups;
  // The list is emptied as it is taken, so the same channels can be listened to afresh after a
  // cleanup.
  for (const std::string& channel : std::exchange(listenedChannels, {})) PushBus::RemoveListeners(channel, this);
}

Promise<bool> ServiceManager::MayAskAgain(int refusals, int cleanupsAtFirst) {
  if (refusals >= kMostAskings || cleanups != cleanupsAtFirst) co_return false;
  // The wait doubles with each refusal: the first gives 2 * 1 = 2 seconds, the fourth 2 * 8 = 16.
  // The fifth has returned false above without waiting.
  co_await Delay(kFirstWaitSeconds * static_cast<float>(1 << (refusals - 1)));
  // Looks again, because a cleanup may have come during the wait.
  co_return cleanups == cleanupsAtFirst;
}

// Not remembered for Cleanup, so whoever subscribes here must also call UnSubscribe with the same
// channel.
void ServiceManager::Subscribe(std::string_view channel, const PushListener& listener) {
  if (sessionContext) PushBus::AddListener(channel, listener);
}

void ServiceManager::UnSubscribe(std::string_view channel, const PushListener& listener) {
  if (sessionContext) PushBus::RemoveListener(channel, listener);
}

// Posts only the gain, while the overload below posts the whole amount held. For a gain of 3 that
// brings the total to 10, this one reports 3 and the other 10.
void ServiceManager::SendAsNotification(const PlxQuestAwardElement& award) {
  PostCollected(*award.playerQuestObject, award.delta);
}

void ServiceManager::SendAsNotification(const PlxPlayerQuestObject& questObject) {
  PostCollected(questObject, questObject.quantity);
}

void ServiceManager::PostCollected(const PlxPlayerQuestObject& questObject, int quantity) {
  const PlxOID kind = NotificationId(PlxNotificationTypes::QUEST_ITEM_COLLECTED);
  // The kind is unknown until the reference data is there. The push is then dropped, not kept for
  // later.
  if (!kind) return;

  const auto push = New<PlxNotificationNotify>();
  const auto body = push->Body();
  body->oid = kind;
  body->pid = questObject.playerId;
  body->playerNotificationID = PlxOID::Unset();
  body->objectID = questObject.oid;
  body->objectID2 = questObject.objectId;
  body->source = "Internal";
  body->sendingObjectID = questObject.playerQuestId;
  body->quantity = quantity;
  body->currentServerTime = body->targetTime = PibbTime::Time();
  body->ordinal = questObject.ordinal;
  // Addressed to the channel of the one quest that owns the object.
  PushBus::Notify(PlxNotificationNotify::ChannelOf(questObject.playerQuestId), push, NotificationMode::QUEUED);
}

// Needs a session context. The lookups below instead yield null, false or an unset id when there
// is no session.
Ref<TemplateCacheService> ServiceManager::Templates() { return sessionContext->AddService<TemplateCacheService>(); }

Ref<PlxPlayer> ServiceManager::SignedInPlayer() { return sessionManager ? sessionManager->Player() : nullptr; }

bool ServiceManager::IsSignedInPlayer(PlxOID playerId) {
  const auto player = SignedInPlayer();
  return player && player->oid == playerId;
}

PlxOID ServiceManager::NotificationId(int notificationType) {
  const auto cms = sessionContext ? sessionContext->GetService<CMSServices>() : nullptr;
  const auto kind = cms ? cms->Notification(notificationType) : nullptr;
  return kind ? kind->oid : PlxOID();
}

}  // namespace pelluna
