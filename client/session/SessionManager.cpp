#include "client/session/SessionManager.h"

#include "core/diagnostics/Failure.h"
#include "core/time/Clock.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {
namespace {

constexpr double kPushBudgetMilliseconds = 1000.0 / 30;

}  // namespace

PELLUNA_COMPONENT(SessionManager);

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

void SessionManager::NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request) {
  if (const auto session = SessionOf(serviceClass)) session->SendMessage(request);
}

void SessionManager::UpdateSession() {
  if (const auto session = userSession) session->Update();
  if (const auto session = syncSession) session->Update();
  HandleNotifyQueue();
}

void SessionManager::HandleNotifyQueue() {
  const DateTime start = Clock::UtcNow();
  while (!clientNotifyQueue.empty() && (Clock::UtcNow() - start).TotalMilliseconds() < kPushBudgetMilliseconds) {
    const Ref<PlxClientNotify> push = std::move(clientNotifyQueue.front());
    clientNotifyQueue.pop_front();
    NotificationService<Ref<PlxClientNotify>>::Notify(push->Channel(), push);
  }
}

void SessionManager::OnDestroy() {
  const auto player = Player();
  loginResponse = nullptr;
  if (player) player->Cleanup();
}

}  // namespace pelluna
